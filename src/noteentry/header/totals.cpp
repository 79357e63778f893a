/*
 * Runs when a field of the totals part is left: `vpercval` picks a branch by the field's name,
 * updates the note and tells the screen through `FocusSteps` which neighbours to pass over.
 * Freight, insurance, commission and discount each have a rate and a value, and a filled rate
 * makes the focus skip the value. For commission and discount the missing half is also computed
 * here, while for freight and insurance only the focus is steered and a typed insurance value
 * clears its rate. ICMS fields recompute their slot's value. Only the vehicle's state and the cost
 * centre can refuse.
 */
#include "noteentry/header/totals.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "noteentry/header/general_checks.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// The ICMS of one of the five slots, named by the last character of its field: "M" is the first.
void checkSlot(Workstation& ws, NoteScreen& note, QChar slot)
{
    const std::array<Decimal*, 5> rates{&note.malqicm, &note.malqicm2, &note.malqicm3, &note.malqicm4, &note.malqicm5};
    // "M" gives place 0, "2" gives 1 and "5" gives 4. A character that is no digit gives -2, which
    // the test below turns away together with "1" and "6".
    const int place = slot == 'M' ? 0 : slot.digitValue() - 1;
    // The first slot's names end in "M", the others' in their digit, from 2.
    if (slot != 'M' && (place < 1 || place > 4))
        return;
    const int decimals = amountDecimals(ws);
    // With two decimals, a base of 1000.00 at 18 percent gives 180.00: a typed 180.10 stays,
    // 180.11 is replaced.
    const Decimal computed = roundedThrough(note.mbaseicm[place] * *rates[place] / 100, decimals);
    Decimal& value = note.mvalicm[place];
    // A value typed within ten cents of the computed one stays.
    if (value < computed - 0.1_d || value > computed + 0.1_d)
        value = computed;
}

/// One of the three further slots: "MBICM2INT", or "AICM3INT" on screens that keep copies.
bool checkFurtherSlot(Workstation& ws, NoteScreen& note, const QString& name)
{
    // "MBICM2INT" loses its "M" and becomes "BICM2INT", eight characters with the slot's digit at
    // index 4, so place 1. A name that comes without the "M" is what marks a screen with copies.
    const bool withCopies = !name.startsWith('M');
    const QString bare = withCopies ? name : name.mid(1);
    const bool isBase = bare.startsWith("BICM"), isRate = bare.startsWith("AICM");
    if ((!isBase && !isRate) || bare.size() != 8 || !bare.endsWith("INT"))
        return false;
    const int place = bare.at(4).digitValue() - 1;
    if (place < 0 || place > 2)
        return false;
    // Unlike in the five slots above, no tolerance applies: the value is replaced whatever stood
    // there.
    note.mvicmint[place] = TRUNCA(note.mbicmint[place] * note.maicmint[place] / 100, amountDecimals(ws));
    // Only the field just left is copied: a base for each of the three slots, a rate for the first
    // two.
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

/// Whether the cost centre's classification lies in a range of centres that the note's operation type may take,
/// where the branch's ranges cover the type at all.
bool isInRange(Workstation& ws, const NoteScreen& note, const QString& classification)
{
    // An empty result means that the branch has no ranges, and then every centre passes through
    // the last line.
    const Cursor ranges =
        query(ws, ws.nhEmpresa,
              {"select * from TABVLCCCAD where CODEMPRESA = ? and FILIAL = ? order by CODEMPRESA, FILIAL",
               ws.company.mEmprAtiv, note.mfilial.trimmed()});
    const QString type = note.mtpo.trimmed();
    bool covered = false;
    for (const Row& range : ranges) {
        // The type is compared as text, so the bounds order correctly only among codes of equal
        // length.
        if (range.trimmed("TPOI") > type || range.trimmed("TPOF") < type)
            continue;
        // Set before the centre is tested: once one range covers the type, a centre outside all
        // such ranges is refused, while a type that no range covers is free.
        covered = true;
        // Each bound is compared with as many leading characters as it has itself. For "101" to
        // "103", the classification "10399" is cut to "103" and lies inside, so the upper bound
        // takes in everything beneath it. A blank bound leaves its side open.
        const QString from = range.trimmed("CCUSTOI"), to = range.trimmed("CCUSTOF");
        if (from <= classification.left(from.size()) && to >= classification.left(to.size()))
            return true;
    }
    return !covered;
}

bool checkCostCentre(Workstation& ws, NoteScreen& note)
{
    const bool isBlank = note.mccusto.trimmed().isEmpty();
    if (note.mtipocc == "1" && isBlank) {
        // A compulsory centre may still be left blank if the note's type has a row in `RATEIOSCAD`
        // for this company and branch.
        const bool spread = !query(ws, ws.nhEmpresa,
                                   {"select TPO from RATEIOSCAD where CODEMPRESA = ? and FILIAL = ? and TPO = ?",
                                    ws.company.mEmprAtiv, note.mfilial.trimmed(), note.mtpo.trimmed()})
                                 .isEmpty();
        if (!spread)
            aviso(ws, "Tratamento de Centros de Custos é obrigatório.");
        return spread;
    }
    if (note.mtipocc == "2" && !isBlank) {
        aviso(ws, "Tratamento de Centros de Custos e inexistente.");
        return false;
    }
    if (isBlank)
        return true;
    // "12" becomes "00012". A typed zero becomes "00000", which counts as no centre and passes
    // before the table is searched.
    note.mccusto = StrZero(leadingNumber(note.mccusto), 5);
    if (note.mccusto == "00000")
        return true;

    const KeepSelection keep{ws.areas};
    legacyTable(ws, "CenCust.cad");
    if (!vcodigo(ws, note, {"CenCust", "CCUSTO", 5}, note.mccusto))
        return false;
    // The flag, name and classification below are read from the row this cursor stands on after
    // `vcodigo` has accepted the code, so that call must come first.
    const Cursor& centres = ws.areas["CenCust"];
    if (!centres.is("ANAL", "S")) {
        aviso(ws, "Centro de Custo deve ser analítico.");
        return false;
    }
    note.mnomccusto = centres.trimmed("DESCR");
    if (isInRange(ws, note, centres.trimmed("CLASCCUS")))
        return true;
    aviso(ws, "Centro de Custo não está na faixa de Validação.");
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
    // A module that the company lacks counts as making no entries. Receivables need both `mcrec`
    // and `memitdupli` at "N".
    const bool noEntries = (!modules.temctb || note.mctb == "N") && (!modules.temcxa || note.mcxa == "N") &&
                           (!modules.temrec || (note.mcrec == "N" && note.memitdupli == "N")) &&
                           (!modules.temfat || note.mfat == "N");
    // Which field comes last depends on the note: the substitution rate where `substtrib` is set,
    // otherwise the discount.
    const bool isLast = note.substtrib ? name == "MPERCSUBST" : name == "MDESCONTO";
    if (!note.isScreen(screen::exitNote) || !noEntries || !isLast)
        return;
    note.mportador1 = note.mctcobr1 = "   ";
    note.mcarteira = true;
    steps.skipNext = true;
}

} // namespace

bool vpercval(Workstation& ws, NoteScreen& note, const QString& field, Leaving leaving, FocusSteps& steps, int porigem)
{
    const QString name = field.trimmed().toUpper();
    const bool forwards = leaving == Leaving::Forwards;
    // Cleared first, so that the steps of the field left before do not act again.
    steps = {};
    if (name == "MUF_VEIC")
        return checkVehicleState(ws, note);

    // Passes over the freight rate when only a value was given: freight 50 with rate 0 leads
    // straight to the value. With a rate, the branch for `MPERCFRETE` skips the value instead.
    if (name == "MVALCONTAB")
        steps.skipNext = forwards && note.mpercfrete.isZero() && !note.mvalfrete.isZero();
    else if (name == "MPERCFRETE")
        steps.skipNext = forwards && !note.mpercfrete.isZero();
    else if (name == "MVALFRETE") {
        steps.skipNext = forwards && note.mpercsegur.isZero() && !note.mvalseguro.isZero();
        steps.back = !forwards && !note.mvalfrete.isZero() ? 1 : 0;
    } else if (name == "MPLACA") {
        // The carriers' cursor may not be open, and then the focus takes no further step.
        const Cursor* carriers = ws.areas.find("TabTran");
        steps.back = !forwards && carriers && carriers->is("autonomo", "N") ? 1 : 0;
    } else if (name == "MPERCSEGUR")
        steps.skipNext = forwards && !note.mpercsegur.isZero();
    else if (name == "MVALSEGURO") {
        steps.back = !forwards && !note.mvalseguro.isZero() ? 1 : 0;
        // A typed value takes precedence: a rate left beside it would make the focus skip the
        // insurance value next time.
        if (!note.mvalseguro.isZero())
            note.mpercsegur = 0;
    } else if (name == "MPERCOMVEN") {
        if (forwards && !note.mpercomven.isZero()) {
            // With a note of 1100, freight 80 and insurance 20, the goods come to 1000, and 5
            // percent gives a commission of 50.
            note.mcomissao = goodsValue(note) * note.mpercomven / 100;
            steps.skipNext = true;
        }
    } else if (name == "MCOMISSAO") {
        // The reverse of the branch above: 50 on goods of 1000 gives a rate of 5. It applies only
        // while no rate stands, so a rate once given is not recomputed from the value.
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
            // On a note without value the goods would come out as minus freight and insurance, and
            // so would the discount; it is set to zero instead.
            note.mdesconto = note.mvalcontab.isZero() ? Decimal{} : goodsValue(note) * note.mpercdesc / 100;
            steps.skipNext = true;
        }
        // Without a seller both commission fields are passed over; with a commission rate only the
        // value is, and otherwise the focus moves back as usual.
        if (!forwards)
            steps.back = note.mcodvend.trimmed().isEmpty() ? 2 : !note.mpercomven.isZero() ? 1 : 0;
    } else if (name == "MDESCONTO")
        steps.back = !forwards && !note.mpercdesc.isZero() && !note.mdesconto.isZero() ? 2 : 0;
    else if (name == "MCCUSTO") {
        if (!checkCostCentre(ws, note)) {
            note.mccusto.clear();
            return false;
        }
        steps.back = !forwards && porigem == 1 && !note.mpercsegur.isZero() ? 1 : 0;
    } else if (name.startsWith("MALQICM") || name.startsWith("MBASEICM"))
        checkSlot(ws, note, name.back());
    else
        checkFurtherSlot(ws, note, name);

    // Comes after the branches, so that its skip is added to the steps they have set and not
    // overwritten by them.
    closeFinancialPart(ws, note, name, steps);
    return true;
}

} // namespace korvel
