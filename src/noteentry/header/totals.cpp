#include "noteentry/header/totals.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"

namespace korvel {
namespace {

/// The ICMS of one of the five slots, named by the last character of its field: "M" is the first.
void checkSlot(Workstation& ws, NoteScreen& note, QChar slot)
{
    const std::array<Decimal*, 5> rates{&note.malqicm, &note.malqicm2, &note.malqicm3, &note.malqicm4, &note.malqicm5};
    const int place = slot == 'M' ? 0 : slot.digitValue() - 1;
    if (place < 0 || place > 4)
        return;
    const int decimals = amountDecimals(ws);
    const Decimal computed = roundedThrough(note.mbaseicm[place] * *rates[place] / 100, decimals);
    Decimal& value = note.mvalicm[place];
    // A value typed within ten cents of the computed one stays.
    if (value < computed - 0.1_d || value > computed + 0.1_d)
        value = computed;
}

/// One of the three further slots: "MBICM2INT", or "AICM3INT" on screens that keep copies.
bool checkFurtherSlot(Workstation& ws, NoteScreen& note, const QString& name)
{
    const bool withCopies = !name.startsWith('M');
    const QString bare = withCopies ? name : name.mid(1);
    const bool isBase = bare.startsWith("BICM"), isRate = bare.startsWith("AICM");
    if ((!isBase && !isRate) || bare.size() != 8 || !bare.endsWith("INT"))
        return false;
    const int place = bare.at(4).digitValue() - 1;
    if (place < 0 || place > 2)
        return false;
    note.mvicmint[place] = TRUNCA(note.mbicmint[place] * note.maicmint[place] / 100, amountDecimals(ws));
    if (withCopies && isBase)
        note.mxbicmint[place] = note.mbicmint[place];
    else if (withCopies && place < 2)
        note.mxaicmint[place] = note.maicmint[place];
    return true;
}

bool checkVehicleState(Workstation& ws, const NoteScreen& note)
{
    const QString state = note.muf_veic.trimmed();
    if (state.isEmpty())
        return true;
    const KeepSelection keep{ws.areas};
    if (legacyTable(ws, "estados.cad").locate([&](const Record& row) { return row.trimmed("Sigla") == state; }))
        return true;
    aviso(ws, "Estado não Cadastrado.");
    return false;
}

/// The note's value less freight and insurance, on which commission and discount are reckoned.
Decimal goodsValue(const NoteScreen& note)
{
    return note.mvalcontab - note.mvalfrete - note.mvalseguro;
}

/// On the exit note, a note that makes no financial entries leaves its first instalment to the company's own
/// portfolio when its last totals field is left.
void closeFinancialPart(Workstation& ws, NoteScreen& note, const QString& name, FocusSteps& steps)
{
    const ModuleFlags& modules = ws.modules;
    const bool noEntries = (!modules.temctb || note.mctb == "N") && (!modules.temcxa || note.mcxa == "N") &&
                           (!modules.temrec || (note.mcrec == "N" && note.memitdupli == "N")) &&
                           (!modules.temfat || note.mfat == "N");
    const bool isLast = note.substtrib ? name == "MPERCSUBST" : name == "MDESCONTO";
    if (!note.isScreen(screen::exitNote) || !noEntries || !isLast)
        return;
    note.mportador1 = note.mctcobr1 = "   ";
    note.mcarteira = true;
    steps.skipNext = true;
}

} // namespace

bool vpercval(Workstation& ws, NoteScreen& note, const QString& field, Leaving leaving, FocusSteps& steps)
{
    const QString name = field.trimmed().toUpper();
    const bool forwards = leaving == Leaving::Forwards;
    steps = {};
    if (name == "MUF_VEIC")
        return checkVehicleState(ws, note);

    if (name == "MVALCONTAB")
        steps.skipNext = forwards && note.mpercfrete.isZero() && !note.mvalfrete.isZero();
    else if (name == "MPERCFRETE")
        steps.skipNext = forwards && !note.mpercfrete.isZero();
    else if (name == "MVALFRETE") {
        steps.skipNext = forwards && note.mpercsegur.isZero() && !note.mvalseguro.isZero();
        steps.back = !forwards && !note.mvalfrete.isZero() ? 1 : 0;
    } else if (name == "MPLACA") {
        const Cursor* carriers = ws.areas.find("TabTran");
        steps.back = !forwards && carriers && carriers->is("autonomo", "N") ? 1 : 0;
    } else if (name == "MPERCSEGUR")
        steps.skipNext = forwards && !note.mpercsegur.isZero();
    else if (name == "MVALSEGURO") {
        steps.back = !forwards && !note.mvalseguro.isZero() ? 1 : 0;
        if (!note.mvalseguro.isZero())
            note.mpercsegur = 0;
    } else if (name == "MPERCOMVEN") {
        if (forwards && !note.mpercomven.isZero()) {
            note.mcomissao = goodsValue(note) * note.mpercomven / 100;
            steps.skipNext = true;
        }
    } else if (name == "MCOMISSAO") {
        const bool byValue = note.mpercomven.isZero() && !note.mcomissao.isZero();
        if (forwards && byValue) {
            // Without goods to reckon on, the rate stays as it is.
            if (note.mvalcontab > 0 && !goodsValue(note).isZero())
                note.mpercomven = note.mcomissao * 100 / goodsValue(note);
            steps.skipNext = true;
        }
        steps.back = !forwards && byValue ? 1 : 0;
    } else if (name == "MPERCDESC") {
        if (forwards && !note.mpercdesc.isZero()) {
            note.mdesconto = note.mvalcontab.isZero() ? Decimal{} : goodsValue(note) * note.mpercdesc / 100;
            steps.skipNext = true;
        }
        if (!forwards)
            steps.back = note.mcodvend.trimmed().isEmpty() ? 2 : !note.mpercomven.isZero() ? 1 : 0;
    } else if (name == "MDESCONTO")
        steps.back = !forwards && !note.mpercdesc.isZero() && !note.mdesconto.isZero() ? 2 : 0;
    else if (name.startsWith("MALQICM") || name.startsWith("MBASEICM"))
        checkSlot(ws, note, name.back());
    else
        checkFurtherSlot(ws, note, name);

    closeFinancialPart(ws, note, name, steps);
    return true;
}

} // namespace korvel
