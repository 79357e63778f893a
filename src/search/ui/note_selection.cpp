/*
 * Runs the dialog that finds issued notes and hands back the NUMORD of those the user marks.
 * search() turns the filled boxes into one SQL statement and copies its result into a cursor,
 * which the grid shows, markAll() flags and the OK button reads. That cursor lives in the
 * workstation's areas under a fixed name, not in the dialog, so a later dialog can take it up
 * again. The result travels back through a public string that stays empty unless OK fills it.
 */
#include "search/ui/note_selection.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/controls/grid.h"
#include "framework/forms/dialogs.h"
#include "framework/query/editors.h"
#include "lookups/branches/branch_lookups.h"
#include "lookups/persons/customer_search.h"
#include "search/selection/selection.h"

namespace korvel {
namespace {

constexpr const char* gridName = "gridPesqNota";

// The field names are shared by the grid columns, search(), markAll() and the OK button, so a
// renamed one has to change in all of them. `numord` is carried along without being shown, because
// it is what the dialog returns.
Cursor emptyGrid()
{
    return Cursor{{Column::logical("selecionado"), Column::text("Numnota", 13), Column::text("serie", 3),
                   Column::text("Cliente", 30), Column::date("DATA"), Column::number("Valor", 15, 2),
                   Column::integer("numord")}};
}

/// The comparison that a box's operator menu chose, or the usual one of its condition.
QString operatorOf(const QueryProperties& box, const QString& usual)
{
    const QString chosen = box.sqloperador.trimmed();
    if (chosen.isEmpty())
        return usual;
    // The menu's "==" is not SQL and becomes "="; other operators, such as ">=", go into the
    // statement as they are, so the box must hold a valid SQL comparison.
    return chosen == "==" ? "=" : chosen;
}

class NoteSelection : public tform {
public:
    explicit NoteSelection(Workstation& ws);

    // Filled only by the OK button, so after a cancel it is still empty.
    QString cListaNumOrd;

private:
    void search();
    void markAll(bool marked);

    // Refers to the cursor in the workstation's areas, which must stay open as long as the dialog
    // exists.
    Cursor& grid_;
    tfilial Tfilial1{ws};
    tedittext txtNumNf{ws};
    tedittext txtSerie{ws};
    teditdate txtDtEmisIni{ws};
    teditdate txtDtEmisFin{ws};
    tedittext txtEmitente{ws};
    teditval txtValContab{ws};
    OptionGroup sgfOrdem{ws, {"Nota Fiscal", "Cliente", "Data", "Valor"}, Qt::Horizontal};
    Grid GrdPesqNota{ws};
    OptionGroup Optiongroup1{ws, {"Desmarcar \\<Todos", "\\<Marcar Todos"}, Qt::Horizontal};
    tbutton cmdProcura{ws, "\\<Procurar"};
    tbutton cmdOK{ws, "\\<Ok"};
    tbuttoncancel cmdCancelar{ws, "Ca\\<ncelar"};
};

// Reuses the cursor of an earlier opening while it still has rows, with their marks. A missing or
// empty one is opened anew, so the columns are in place before the grid is bound to it.
Cursor& gridOf(Workstation& ws)
{
    if (!ws.areas.isOpen(gridName) || ws.areas[gridName].isEmpty())
        ws.areas.open(gridName, emptyGrid());
    return ws.areas[gridName];
}

NoteSelection::NoteSelection(Workstation& ws)
    : tform{ws, "Consulta de Notas Fiscais", "PesquisaNotaFiscal"}, grid_{gridOf(ws)}
{
    Tfilial1.obriga = true;
    for (auto [box, name] : std::initializer_list<std::pair<Editor*, const char*>>{{&txtNumNf, "txtNumNf"},
                                                                                   {&txtSerie, "txtSerie"},
                                                                                   {&txtDtEmisIni, "txtDtEmisIni"},
                                                                                   {&txtDtEmisFin, "txtDtEmisFin"},
                                                                                   {&txtEmitente, "txtEmitente"},
                                                                                   {&txtValContab, "txtValContab"}})
        box->setObjectName(name);
    txtNumNf.setLength(13);
    const Cursor* notes = ws.areas.find("NFSaida");
    // The series box takes its length from the `Serie` column of `NFSaida` when that cursor is
    // open and has one; otherwise it allows 3 characters.
    txtSerie.setLength(notes && notes->has("Serie") ? notes->columns()[notes->columns().find("Serie")].width : 3);
    txtEmitente.setLength(40);
    // The customer is looked for by the start of the name or by the one chosen, with no comparison of its own.
    txtEmitente.onRightClick = [] {};
    // F3 opens the customer search only while no customer is chosen. With an OID already set, or
    // on another key, the handler returns false and does nothing.
    txtEmitente.onKey = [this](QKeyCombination key) {
        if (key != QKeyCombination{Qt::Key_F3} || txtEmitente.oid > oid::none)
            return false;
        const KeepSelection keep{this->ws.areas};
        if (brwClien(this->ws)) {
            const Cursor& customer = this->ws.areas["Cliente"];
            txtEmitente.setValue(customer.trimmed("NOME"));
            // With the OID set, search() asks for exactly this customer instead of for names that
            // begin with the text.
            txtEmitente.oid = customer.integer("OID");
        }
        return true;
    };
    // The widths of what the search brings, so that the grid keeps them and fits the dialog on a small screen.
    GrdPesqNota.setCursor(grid_, {{.field = "selecionado", .title = "", .width = 2, .editable = true},
                                  {.field = "Numnota", .title = "Nota", .width = 13},
                                  {.field = "serie", .title = "Série", .width = 3},
                                  {.field = "Cliente", .title = "Cliente", .width = 30},
                                  {.field = "DATA", .title = "Data", .width = 10},
                                  {.field = "Valor", .title = "Valor", .picture = "999,999,999.99", .width = 14}});
    sgfOrdem.setValue(1);
    // The order is part of the SQL, so a change of order runs the query again and the refilled
    // rows come back unmarked. With an empty grid nothing is run. The handler is attached after
    // the first setValue, so setting the initial order cannot start a search.
    sgfOrdem.onChange = [this] {
        if (!grid_.isEmpty())
            search();
    };
    Optiongroup1.setValue(1);
    Optiongroup1.onChange = [this] { markAll(Optiongroup1.chosen() == 2); };
    cmdProcura.setDefault(true);
    cmdProcura.onClick = [this] { search(); };
    // Goes through the whole cursor in its present order. Marks on the notes with numord 15 and 27
    // give "15,27"; no marks give an empty text, which the caller cannot tell from a cancel.
    cmdOK.onClick = [this] {
        QStringList marked;
        for (const Row& row : grid_)
            if (row.flag("selecionado"))
                marked << QString::number(row.integer("numord"));
        cListaNumOrd = marked.join(',');
        release();
    };

    arrange(*this, vertical({horizontal({Tfilial1, stretch()}),
                             table({{"Nota Fiscal", txtNumNf, "Série", txtSerie},
                                    {"Data Emissão", horizontal({txtDtEmisIni, txtDtEmisFin, stretch()})},
                                    {"Cliente", txtEmitente, "Valor", txtValContab}}),
                             group("Ordem", sgfOrdem), growing(GrdPesqNota),
                             horizontal({Optiongroup1, stretch(), cmdProcura, cmdOK, cmdCancelar})}));
}

// Each filled box adds one condition with its value bound; an empty box adds none. The old rows
// are cleared only once new ones have been found, so a failed or fruitless search leaves the grid
// and its marks as they were.
void NoteSelection::search()
{
    // Same sequence as the options of `sgfOrdem`, because the option chosen is used as the index.
    static const QStringList orders{"n.NUMNOTA", "i.NOME", "n.DTEMIS", "n.VALCONTAB"};
    const QString branch = Tfilial1.value.trimmed().isEmpty() ? ws.branch.mFilUsua : Tfilial1.value;
    // The inner join brings the customer's name and leaves out notes whose CODCLIE has no ITEM
    // row. The name is cut to 30 characters, the width of the `Cliente` column of the grid.
    Statement statement{"select n.NUMNOTA as NumNota, n.SERIE as Serie, substring(i.NOME, 1, 30) as Cliente, n.DTEMIS "
                        "as Data, n.VALCONTAB as Valor, n.NUMORD as NumOrd from NFSAIDACAD n join " +
                            ws.server.rorozurirovu +
                            "ITEM i on i.OID = n.CODCLIE where n.ATUALIZ = 1 and n.FLAGEMIT = 1 and n.DTCANCEL is null "
                            "and n.FILIAL = ?",
                        branch};
    if (!txtNumNf.trimmed().isEmpty()) {
        // The converted number goes back into the box, so the user sees what was really searched
        // for.
        txtNumNf.setValue(noteNumberOf(txtNumNf.trimmed()));
        statement += {" and n.NUMNOTA " + operatorOf(txtNumNf, "=") + " ?", txtNumNf.value().text()};
    }
    if (!txtSerie.trimmed().isEmpty())
        statement += {" and n.SERIE " + operatorOf(txtSerie, "=") + " ?", txtSerie.trimmed()};
    // Unless the menus say otherwise, the two dates limit the issue date from below and above,
    // both limits included. Either may be left empty.
    if (!txtDtEmisIni.date().isEmpty())
        statement += {" and n.DTEMIS " + operatorOf(txtDtEmisIni, ">=") + " ?", txtDtEmisIni.date()};
    if (!txtDtEmisFin.date().isEmpty())
        statement += {" and n.DTEMIS " + operatorOf(txtDtEmisFin, "<=") + " ?", txtDtEmisFin.date()};
    if (txtEmitente.oid > oid::none) {
        statement += {" and n.CODCLIE = ?", txtEmitente.oid};
        // The OID serves one search. Clearing it lets F3 open the customer search again, and the
        // text left in the box then counts as the start of a name.
        txtEmitente.oid = oid::none;
    } else if (!txtEmitente.trimmed().isEmpty()) {
        // "Sil" is bound as "Sil%", so it finds names that begin with it.
        statement += {" and i.NOME like ?", txtEmitente.trimmed() + "%"};
    }
    // Zero means that no value was given and adds no condition.
    if (txtValContab.number() != 0)
        statement += {" and n.VALCONTAB " + operatorOf(txtValContab, "=") + " ?", txtValContab.number()};
    // Option 1 gives index 0, the note number. The max keeps a choice of 0 from becoming index -1,
    // for which value() would return an empty text and leave "order by" without a column.
    statement += " order by " + orders.value(std::max(0, sgfOrdem.chosen() - 1));

    const Cursor found = query(ws, ws.nhEmpresa, statement);
    // Tested before the empty result, so that a failed query is not reported as a search without
    // notes.
    if (found.failed())
        return;
    if (found.isEmpty()) {
        aviso(ws, "Não foi encontrado nenhuma nota com esta seleção");
        return;
    }
    grid_.clear();
    for (const Row& note : found)
        grid_.append({{"selecionado", false},
                      {"Numnota", note.text("NumNota")},
                      {"serie", note.text("Serie")},
                      {"Cliente", note.trimmed("Cliente")},
                      {"DATA", note.date("Data")},
                      {"Valor", note.number("Valor")},
                      {"numord", note.integer("NumOrd")}});
    grid_.goTop();
    GrdPesqNota.refresh();
}

void NoteSelection::markAll(bool marked)
{
    // Only the rows that visibleRows() gives are changed, whereas the OK button reads the cursor
    // from end to end.
    for (const int row : grid_.visibleRows())
        grid_.setAt(row, "selecionado", marked);
    grid_.goTop();
    GrdPesqNota.refresh();
}

} // namespace

// The dialog is destroyed on return, but its cursor stays in the workstation's areas for gridOf()
// to find.
QString PesquisaNotaFiscal(Workstation& ws)
{
    NoteSelection dialog{ws};
    dialog.run();
    return dialog.cListaNumOrd;
}

} // namespace korvel
