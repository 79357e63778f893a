/*
 * Drives a form in which a note is picked by kind and order number, and its allocation is then
 * made, consulted or deleted. `load` puts the note in the shared area `NFSaida` or `NFEntra` and
 * sets `isLoaded_`; the action buttons load it themselves when that has not happened yet.
 * Allocating and deleting both find the note's origin and count the movements on file, the one to
 * refuse a second allocation, the other to ask before removing. The outcome goes to `lblSituacao`,
 * and what the user must not miss also to a message.
 */
#include "standins/allocation/allocation_host.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/note_support.h"
#include "framework/framework.h"
#include "management/ui/allocation_form.h"
#include "management/viewer.h"

namespace korvel {
namespace {

class AllocationHost : public tform {
public:
    explicit AllocationHost(Workstation& ws) : tform{ws, "Rateio Gerencial da Nota", "KorwRGerHost"}
    {
        txtTipo.setValue("S");
        txtTipo.onValid = [this] { return acceptIf(txtTipo.trimmed() == "S" || txtTipo.trimmed() == "E"); };
        txtNumOrd.onValid = [this] { return acceptIf(load()); };
        // The buttons accept a note that is already loaded without reading it again; otherwise the
        // load decides, and its failure rejects the button.
        for (tbutton* action : {&cmdRatear, &cmdConsultar, &cmdExcluir})
            action->onValid = [this] { return acceptIf(isLoaded_ || load()); };
        cmdRatear.onClick = [this] { allocate(); };
        // The lambdas capture only `this`, and a plain `ws` would name the constructor's
        // parameter, hence `this->ws`. The value returned in `plRetornaPagina` is not used here.
        cmdConsultar.onClick = [this] {
            bool plRetornaPagina = false;
            ConsultarRateioGerencial(this->ws, kind(), {.tlConsultarRateio = true, .tlAvisar = true},
                                     allocationForm(this->ws), plRetornaPagina);
        };
        cmdExcluir.onClick = [this] {
            // An allocation completed by hand takes long to make again, so the user says first that it goes.
            const AllocationOrigin origin = allocationOrigin(this->ws, numOrd(), kind());
            // A note without an origin counts as 0 movements, and with 0 there is no question: the
            // deletion runs straight away and its count is shown.
            const int onFile = origin.exists() ? allocatedMovements(this->ws, origin) : 0;
            if (onFile > 0 &&
                !SimNao(this->ws, QString{"Excluir o rateio gravado desta nota (%1)?"}.arg(movements(onFile))))
                return;
            const int deleted = ExcluirRateioGerencial(this->ws, numOrd(), kind());
            lblSituacao.setText(QString{"Movimentos excluídos: %1"}.arg(deleted));
        };
        onKey = [this](QKeyCombination key) {
            const std::map<Qt::Key, tbutton*> keys{
                {Qt::Key_F6, &cmdRatear}, {Qt::Key_F7, &cmdConsultar}, {Qt::Key_F8, &cmdExcluir}};
            const auto found = keys.find(key.key());
            // Only the bare key counts: Shift+F8, for example, gives false here and deletes
            // nothing.
            if (key.keyboardModifiers() != Qt::NoModifier || found == keys.end())
                return false;
            found->second->press();
            return true;
        };
        lblNota.setColumns(60);
        arrange(*this,
                vertical({table({{"Nota de (S)aída ou (E)ntrada:", txtTipo}, {"Número de Ordem:", txtNumOrd}}), lblNota,
                          lblSituacao, horizontal({cmdRatear, cmdConsultar, cmdExcluir, stretch(), cmdSair})}));
    }

private:
    QString kind() const { return txtTipo.trimmed(); }

    // Gives "1 movimento", but "0 movimentos" and "3 movimentos".
    static QString movements(int count)
    {
        return QString{"%1 %2"}.arg(count).arg(count == 1 ? "movimento" : "movimentos");
    }

    /// Allocates the note once: a note whose allocation is on file is shown or removed instead, and one that nothing
    /// would find again is left alone.
    void allocate()
    {
        const AllocationOrigin origin = allocationOrigin(ws, numOrd(), kind());
        if (!origin.exists()) {
            say("Nada foi rateado: a nota não tem documento de origem, pelo qual o seu rateio seria encontrado.");
            return;
        }
        // Counted before anything is written, because a second run would add to the movements
        // already on file.
        if (const int onFile = allocatedMovements(ws, origin); onFile > 0) {
            say(QString{"Esta nota já tem rateio gravado (%1): F7 o mostra e F8 o exclui."}.arg(movements(onFile)));
            return;
        }
        const AllocationOutcome outcome = LancarRateioGerencial(ws, kind(), allocationForm(ws));
        // Tested before the left-out items, so a run that wrote nothing gets its cause explained
        // instead of the advice to delete and repeat.
        if (outcome.movements == 0)
            say(whyNothing(outcome));
        else if (!outcome.unallocated.isEmpty())
            // A note is allocated once: what a failure left out comes with the rest, once the rest is removed.
            say(QString{"Movimentos gravados: %1. Ficou sem rateio, por uma falha: %2. Exclua o rateio (F8) e rateie "
                        "a nota de novo."}
                    .arg(outcome.movements)
                    .arg(outcome.unallocated.join(", ")));
        else
            lblSituacao.setText(QString{"Movimentos gravados: %1"}.arg(outcome.movements));
    }

    // The first cause that applies is the one told, so the order matters: an unread note or a
    // failed write is named before the zero values or missing rules that the counts might also
    // suggest. When none applies, the allocation counts as unconfirmed.
    QString whyNothing(const AllocationOutcome& outcome) const
    {
        const QString nothing = "Nenhum movimento gravado: ";
        if (outcome.unread)
            return nothing + "não foi possível ler a filial ou os valores da nota.";
        if (outcome.failures > 0)
            return nothing + "a gravação do rateio falhou.";
        if (outcome.valuedSources == 0)
            return nothing + "todos os valores da nota são zero.";
        // The operation code is read from the area that `load` opened for this kind of note.
        if (outcome.ruledSources == 0)
            return nothing + QString{"a operação %1 não tem modelo de rateio nem rateio obrigatório para os valores "
                                     "desta nota."}
                                 .arg(ws.areas[kind() == "S" ? "NFSaida" : "NFEntra"].trimmed("TPO"));
        return nothing + "o rateio não foi confirmado.";
    }

    /// On the form and in a message, so that it is not missed.
    void say(const QString& text)
    {
        lblSituacao.setText(text);
        aviso(ws, text);
    }

    // An empty or non-numeric field gives 0, as `toLongLong` does when it cannot convert.
    std::int64_t numOrd() const { return txtNumOrd.trimmed().toLongLong(); }

    /// Puts the recorded note in the cursor that the note screen of its kind keeps.
    bool load()
    {
        // Cleared first, so that after a failed load the action buttons try again instead of
        // working on the former note.
        isLoaded_ = false;
        const bool isExit = kind() == "S";
        // Only the table name, one of two literals, is joined to the text; the number travels as a
        // parameter.
        Cursor note =
            query(ws, ws.nhEmpresa,
                  {QString{"select * from "} + (isExit ? "NFSAIDACAD" : "NFENTRACAD") + " where NUMORD = ?", numOrd()});
        if (note.isEmpty()) {
            aviso(ws, "Nota não encontrada.");
            return false;
        }
        ws.areas.open(isExit ? "NFSaida" : "NFEntra", note);
        // A note is numbered when it is printed, where the branch numbers its notes.
        const QString number = note.trimmed("NUMNOTA");
        // The four texts go in with one `arg` call, so a percent sign in one of them is not taken
        // for a later placeholder. The date is that of issue for an exit and of arrival for an
        // entry.
        lblNota.setText(QString{"Nota %1 de %2, operação %3, valor %4"}.arg(
            number.isEmpty() ? "sem número" : number, note.date(isExit ? "DTEMIS" : "DTCHEG").toLongText(),
            note.trimmed("TPO"), PontVirg(note.number("VALCONTAB"), "999,999,999.99").trimmed()));
        // The message left there belongs to the note shown before.
        lblSituacao.clear();
        isLoaded_ = true;
        return true;
    }

    tedittext txtTipo{ws, "!"};
    tedittext txtNumOrd{ws, "9999999999"};
    tlabel lblNota;
    tlabel lblSituacao;
    tbutton cmdRatear{ws, "Ratear (F6)"};
    tbutton cmdConsultar{ws, "Consultar (F7)"};
    tbutton cmdExcluir{ws, "Excluir rateio (F8)"};
    tbuttoncancel cmdSair{ws, "\\<Sair"};
    bool isLoaded_ = false;
};

} // namespace

// The arguments are ignored: the user types the note's kind and number in the form.
void allocationHost(Workstation& ws, const OutsidePrograms::Arguments&)
{
    AllocationHost host{ws};
    host.run();
}

} // namespace korvel
