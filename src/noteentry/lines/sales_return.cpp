/*
 * Finds the exit note that a returned item was sold on and checks that the return fits it.
 * `testnfs` looks the note up by number, series and branch, lets the user settle duplicates
 * through the dialog, then tests the emitter and finally the quantities. Each step reads the
 * current row of the same `notes` cursor, so the choice among duplicates has to be made before the
 * emitter is tested. The entry note is written only after the quantity test has passed.
 */
#include "noteentry/lines/sales_return.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/framework.h"
#include "shell/context/legacy_parameters.h"

namespace korvel {
namespace {

// Shows the notes in a grid bound to the caller's cursor, so the row highlighted at closing is the
// cursor's current row. `chosen()` tells a selection from giving up, and must be asked before that
// row is used.
class NotesOfOneNumber : public tform {
public:
    NotesOfOneNumber(Workstation& ws, Cursor& curNotas) : tform{ws, "Notas com o mesmo número", "devnfduplicada"}
    {
        notes_.setCursor(curNotas, {{"numnota", "Nota"},
                                    {"serie", "Serie"},
                                    {"valcontab", "Valor", "999,999,999.99"},
                                    {"dtemis", "Data de Emissão"}});
        notes_.setLines(6);
        notes_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Enter takes the note highlighted.
        choose_.setDefault(true);
        choose_.onClick = [this] {
            chosen_ = true;
            release();
        };
        // Giving up needs a confirmation, with No as the default. After a No the dialog stays
        // open; after a Yes it closes with `chosen_` still false.
        cancel_.onClick = [this, &ws] {
            if (ws.prompts.ask({"Deseja abandonar devolução de venda?", "Devolução de Venda",
                                MessageBox::Icon::Question, MessageBox::Buttons::YesNo, Answer::No}) == Answer::Yes)
                release();
        };
        arrange(*this,
                vertical({"Selecione a Nota a ser devolvida", notes_, horizontal({stretch(), choose_, cancel_})}));
        notes_.focus();
    }

    bool chosen() const { return chosen_; }

private:
    Grid notes_{ws};
    tbutton choose_{ws, "\\<Selecionar"};
    tbuttoncancel cancel_{ws, "\\<Cancelar"};
    bool chosen_ = false;
};

// Copies the notes into a small cursor for the grid. `numord` is not among the grid's columns, but
// it is carried along because it is the key that leads back to the full row.
Cursor notesToChoose(const Cursor& notes)
{
    Cursor choices{{Column::text("numnota", 13), Column::text("serie", 4), Column::number("valcontab", 15, 2),
                    Column::integer("numord"), Column::date("dtemis")}};
    for (const Row& note : notes)
        choices.append({{"numnota", note["NUMNOTA"]},
                        {"serie", note["SERIE"]},
                        {"valcontab", note["VALCONTAB"]},
                        {"numord", note["NUMORD"]},
                        {"dtemis", note.date("DTEMIS")}});
    choices.goTop();
    return choices;
}

/// Refuses the note found unless it is the emitter's, naming whose it is.
bool isOfEmitter(Workstation& ws, const Cursor& notes, Oid memi)
{
    if (!notes.isEmpty() && notes.integer("CODCLIE") == memi)
        return true;
    if (notes.isEmpty() || !isSet(notes.integer("CODCLIE"))) {
        aviso(ws, "Nota Fiscal de Saida nao Cadastrada");
        return false;
    }
    // The note exists but belongs to another customer, so that customer's name is fetched for the
    // message.
    const Cursor customer =
        query(ws, ws.nhHv, {"select OID, NOME from CLIENTECAD where OID = ?", notes.integer("CODCLIE")});
    aviso(ws, "Emitente da Nota Devolucao deve ser: " + customer.trimmed("NOME"));
    return false;
}

} // namespace

bool testnfs(Workstation& ws, EntryNote& note, const QString& notaf, const QString& mfil, Oid memi, const QString& mpro)
{
    const QString typed = notaf.left(6);
    if (typed.trimmed().isEmpty()) {
        if (!ws.component<LegacyParameters>().mnfsaiobr)
            return true;
        aviso(ws, "Nota Fiscal de Saida Obrigatoria");
        return false;
    }
    // The stored number is 13 characters wide: six digits and seven blanks. A typed 1234 is sought
    // as 001234 followed by the blanks.
    const QString number = StrZero(typed, 6) + QString{7, ' '};
    const QString series = notaf.right(3);
    Cursor notes = query(
        ws, ws.nhEmpresa,
        {"select * from NFSAIDACAD where NUMNOTA = ? and SERIE = ? and FILIAL = ?", number, series, mfil.trimmed()});
    if (notes.rowCount() > 1) {
        aviso(ws, "Foram localizadas Notas com a mesma numeração !");
        Cursor curNotas = notesToChoose(notes);
        if (!devnfduplicada(ws, curNotas, notes))
            return false;
    }
    // From here on `notes` stands on a single note, either the only one found or the one chosen.
    if (!isOfEmitter(ws, notes, memi))
        return false;

    const Cursor items = query(
        ws, ws.nhEmpresa, {"select CODPRO, QUANT, QUANTDEV from ITNFSAICAD where NUMORD = ?", notes.integer("NUMORD")});
    if (items.isEmpty())
        return true;
    // The same product may stand on several lines of the note, so the lines are summed. With 10
    // sold and 4 returned on one line, and 5 sold and none returned on another, up to 11 can still
    // come back.
    Decimal sold, returned;
    for (const Row& item : items)
        if (item.trimmed("CODPRO") == mpro.trimmed()) {
            sold += item.number("QUANT");
            returned += item.number("QUANTDEV");
        }
    bool accepted = true;
    if (sold.isZero()) {
        aviso(ws, "Item a ser devolvido nao existe na Nota de Saida");
        accepted = false;
    }
    if (sold - returned < note.line.mquant) {
        aviso(ws, "Quantidade devolvida deve ser menor ou igual a vendida");
        return false;
    }
    note.mnumorddev = notes.integer("NUMORD");
    note.mcodvend = notes.text("CODVEND");
    return accepted;
}

bool devnfduplicada(Workstation& ws, Cursor& curNotas, Cursor& notes)
{
    NotesOfOneNumber dialog{ws, curNotas};
    dialog.run();
    if (!dialog.chosen())
        return false;
    // `numord` ties the two cursors together. The choices were copied from `notes`, so the row is
    // there to be found. When the user gives up, `notes` keeps its position.
    const std::int64_t chosen = curNotas.integer("numord");
    notes.locate([chosen](const Record& row) { return row.integer("NUMORD") == chosen; });
    return true;
}

} // namespace korvel
