#include "sales/documents/return_notes.h"

#include "datalayer/services/identifiers.h"
#include "platform/system/runtime_error.h"

namespace korvel {
namespace {

bool release(Workstation& ws, std::int64_t numOrd)
{
    try {
        return fAlterarChaveUnica(ws, oid::none, KeyKind::NfDev, QString::number(numOrd), KeyChange::Release);
    } catch (const RuntimeError&) {
        // It has been reported. The note stays chosen, and the sale's other documents are still to be written.
        return false;
    }
}

} // namespace

std::optional<std::deque<ReturnNote>> offeredReturnNotes(Workstation& ws)
{
    const Cursor* notes = ws.areas.find("NFDevolucao");
    if (!notes)
        return std::nullopt;

    const char* value = notes->has("ValorAUtilizar") ? "ValorAUtilizar" : "VALCONTAB";
    std::deque<ReturnNote> offered;
    for (const Row& note : *notes)
        offered.push_back({note.integer("NUMORD"), note.number(value)});
    return offered;
}

std::vector<ReturnNote> takeReturnNotes(std::deque<ReturnNote>& offered, Decimal value)
{
    std::vector<ReturnNote> taken;
    for (; !offered.empty() && offered.front().value <= value; offered.pop_front()) {
        value -= offered.front().value;
        taken.push_back(offered.front());
    }
    return taken;
}

void fExcluirChaveUnicaNfDEvolucao(Workstation& ws, std::optional<int> paymentRow)
{
    Cursor* notes = ws.areas.find("NFDevolucao");
    if (!notes)
        return;

    notes->setFilter({});
    for (const int number : notes->visibleRows()) {
        const Row note = notes->row(number);
        const bool isMeant =
            note.integer("Seleciona") == 1 && (!paymentRow || note.integer("RecnoCursorItensAVista") == *paymentRow);
        if (isMeant && release(ws, note.integer("NUMORD")))
            notes->setAt(number, "Seleciona", 0);
    }
}

} // namespace korvel
