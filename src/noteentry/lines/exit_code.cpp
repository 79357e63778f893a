/*
 * Checks the code typed on an exit line, loads what it names into the note and finds whether there
 * is room for it. `vprodsa` settles the kind of code, puts it in its full form and then takes one
 * of two paths: `takeTextItem` for generic codes and for standard texts outside a billing note, or
 * `findProduct` and the line checks for the rest. An `ExitCode` carries the verdict and the single
 * count of lines between the steps. The loading steps come first because the line checks read the
 * `mtextiss` that they set.
 */
#include "noteentry/lines/exit_code.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/legal_messages.h"
#include "noteentry/lines/line_capacity.h"
#include "noteentry/lines/product_code.h"

namespace korvel {
namespace {

const QString noCode{6, ' '};

/// What the code is, once known.
struct ExitCode {
    QString code;
    bool isReference = false; ///< begins with "T", but names a product by its reference
    // Once cleared it stays so; no later check sets it back.
    bool result = true;
    std::optional<bool> fits; ///< whether one more item fits, once counted

    bool isText() const { return code.startsWith('T') && !isReference; }
    bool isGeneric() const { return code == "99999" || code == "00000"; }
};

bool inBackOffice(const Workstation& ws)
{
    const QString& sistema = ws.program.sistema;
    return sistema == "sis" || sistema == "kor" || sistema == "fat";
}

bool inSalesModule(const Workstation& ws)
{
    return ws.program.sistema == "sis" || ws.program.sistema == "kor";
}

bool wantsTextSearch(const Workstation& ws, const NoteScreen& note, const QString& code)
{
    // The prefix that asks for a text is "T" where products go by code and "*T" elsewhere, since
    // there a plain "T" may begin a reference.
    const bool byCode = ws.company.mChaveMovim == "C";
    const QString start = code.left(byCode ? 1 : 2).toUpper();
    return start == (byCode ? "T" : "*T") && code.trimmed().size() != productCodeWidth(note.produto) &&
           !note.isBillingNote();
}

QString normalised(const NoteScreen& note, const ExitCode& typed)
{
    const QString& code = typed.code;
    if (note.isBillingNote())
        return code;
    // "*T12" and "T12" both become "T0012", from at most four characters after the prefix.
    // References and the codes of a billing note stay as typed.
    if (code.startsWith("*T", Qt::CaseInsensitive))
        return 'T' + StrZero(leadingNumber(code.mid(2, 4)), 4);
    if (code.startsWith('T') && !typed.isReference)
        return 'T' + StrZero(leadingNumber(code.mid(1, 4)), 4);
    return code;
}

bool isAllowed(const Workstation& ws, const NoteScreen& note, const ExitCode& typed)
{
    const bool movesOrInvoices = (ws.modules.temest && note.mest == "S") || (ws.modules.temfat && note.mfat == "S");
    if (((!typed.isGeneric() && !typed.code.startsWith('T')) || typed.isReference) && movesOrInvoices)
        return true;
    if (typed.code.startsWith('T') && inBackOffice(ws))
        return true;
    // The generic codes depend on `mfat` alone, not on stock, and "00000" also needs one of the
    // back-office programs.
    if (typed.code == "99999" || (typed.code == "00000" && inBackOffice(ws)))
        return note.mfat == "S";
    return false;
}

void refuse(NoteScreen& note, ExitCode& typed, const QString& message, Workstation& ws)
{
    // Also takes back a `voltaant` that an earlier check of the same code had set.
    aviso(ws, message);
    typed.result = false;
    note.voltaant = false;
}

void notFound(Workstation& ws, NoteScreen& note, ExitCode& typed, const QString& message)
{
    aviso(ws, message);
    note.mcodpro = noCode;
    note.mcodinterno.clear();
    typed.result = false;
}

bool isServiceLine(const Workstation& ws, const NoteScreen& note, const ExitCode& typed)
{
    // Depends on `mtextiss` for a text, so it gives the right answer only once the record has been
    // loaded.
    return ws.branch.mServDifE == "S" && !note.isBillingNote() &&
           ((typed.code.startsWith('T') && note.mtextiss) || typed.code == "00000");
}

/// Whether one more item fits on the note. Its lines do not change while one code is checked, so they are counted
/// once, and a later check only leaves `mqt` as the count does.
bool fitsOnNote(Workstation& ws, NoteScreen& note, ExitCode& typed)
{
    // `checkLines` may have put its own figure into `mqt` since the count was made, so the field
    // is set again even though the answer is reused.
    if (typed.fits)
        note.mqt = note.mqtdeitem;
    else
        typed.fits = MaisItensNF(ws, note);
    return *typed.fits;
}

int serviceLines(const Workstation& ws)
{
    // A setting that is not a number reads as 0, and as the limit is tested with `>=`, no service
    // line then fits.
    return ws.branch.mLinServ.trimmed().toInt();
}

/// The generic codes and standard texts, which the item's description lines describe.
void takeTextItem(Workstation& ws, NoteScreen& note, ExitCode& typed)
{
    typed.code = typed.code.left(5);
    if (typed.code == "00000")
        note.mtextiss = true;
    // No record is read for a generic code: it becomes `mcodpro` itself, and `produto` keeps what
    // it held.
    if (typed.isGeneric())
        note.mcodpro = typed.code;
    else {
        note.produto = standardText(ws, typed.code);
        if (note.produto.isEmpty()) {
            notFound(ws, note, typed, "Texto Padrão não cadastrado.");
            note.produto = noProduct(ws);
            return;
        }
        note.mcodpro = note.produto.text("CODPRO");
        note.mtextiss = !note.produto.number("TAXISS").isZero();
    }
    // Refused without a message, after `mcodpro` and `mtextiss` have been set.
    if (typed.code == "00000" && note.tiposaida == "127") {
        typed.result = false;
        return;
    }

    // Here the note's lines are not measured, so the item is accepted without a count and
    // `voltaant` is left alone.
    const QString& sistema = ws.program.sistema;
    if (sistema == "est" || (note.mfat != "S" && inSalesModule(ws)))
        return;
    if (typed.isText()) {
        // A text without lines still takes one. Where services are kept apart, the lines of a
        // taxed text move to `mqtlserv`: three lines leave `mqtlserv` at 3 and `mquantext` at 0.
        note.mquantext = std::max(standardTextLines(note.produto), 1);
        if (ws.branch.mServDifE == "S" && note.mtextiss) {
            note.mqtlserv = note.mquantext;
            note.mquantext = 0;
        }
    }
    // On a billing note only generic codes come this way, so `mquantext` is 0 and the limit falls
    // on the lines already used: with `mQuantItem` at 20, 19 pass and 20 are refused.
    if (note.isBillingNote() && ws.modules.temfat && sistema != "est" &&
        note.mqtdeitem + note.mquantext >= ws.branch.mQuantItem)
        refuse(note, typed, "Item excedeu a capacidade máxima de linhas da nota. Checar parametros.", ws);
    if (!ws.modules.temfat || !typed.result)
        return;
    if (isServiceLine(ws, note, typed)) {
        // Reaching the limit already refuses: with 10 service lines allowed, 8 used and a text of
        // 2 do not pass.
        if (note.mqtdeserv + note.mqtlserv >= serviceLines(ws))
            return refuse(note, typed, "Não há mais espaço para descrição do serviço.", ws);
    } else if (!fitsOnNote(ws, note, typed))
        return refuse(note, typed, "Não há mais lugar para descrição do item na nota.", ws);
    if (note.mfat == "S" && sistema != "est" && sistema != "gve")
        note.voltaant = true;
}

/// Finds a product, a product by reference, or a standard text on the billing note.
void findProduct(Workstation& ws, NoteScreen& note, ExitCode& typed)
{
    // Without check digits the number is padded to five, so "123" is looked up as "00123". A code
    // beginning with "T" is left whole, as it names a text.
    if (ws.company.mChaveMovim == "C" && !typed.code.startsWith('T')) {
        if (ws.company.mDvProduto == "S") {
            const auto code = withoutCheckDigit(typed.code);
            if (!code)
                return notFound(ws, note, typed, "Dígito Inválido.");
            typed.code = *code;
        } else
            typed.code = StrZero(leadingNumber(typed.code), 5);
    }

    // Held apart until it is known to have a row, so a failed search leaves the note's earlier
    // `produto` in place.
    Cursor found = !typed.isText() ? (ws.company.mChaveMovim == "C" ? productByCode(ws, typed.code)
                                                                    : productByReference(ws, typed.code))
                                   : standardText(ws, typed.code);
    if (found.isEmpty())
        return notFound(ws, note, typed, typed.isText() ? "Texto Padrão não cadastrado." : "Produto não cadastrado.");
    note.produto = std::move(found);
    note.mcodpro = note.produto.text("CODPRO");
    // The fields below belong to products; a text on a billing note sets only `produto` and
    // `mcodpro`.
    if (typed.isText())
        return;

    note.mdv = note.produto.text("DV");
    note.mcodinterno = note.produto.text("CODINTERNO");
    note.mtextiss = false;
    note.mtextonf = note.produto.trimmed("TEXTONF");
    note.mlin = note.isBillingNote() ? 23 : 22;
    const QString internal = note.mcodinterno.trimmed();
    // For an internal code "ABC1", `mcodref` becomes "ABC", `pdig` "1" and `ptam` 4, the length
    // with the digit.
    if (ws.branch.mdigref == "S" && !internal.isEmpty()) {
        note.mcodref = internal.chopped(1);
        note.pdig = internal.right(1);
        note.ptam = static_cast<int>(internal.size());
    }
    note.mquantext = 0;
}

/// The lines of the product's fiscal messages.
void checkMessageLines(Workstation& ws, NoteScreen& note, ExitCode& typed)
{
    // The classification's message counts only with this setting on; the product's own message
    // counts either way.
    const bool newer = ws.company.mnovalegis == "S";
    const QString classMessage =
        newer && note.produto.has("CF") ? classificationMessage(ws, note.produto.trimmed("CF")) : QString{};
    const bool hasMessage =
        (note.produto.has("CM") && !note.produto.trimmed("CM").isEmpty()) || !classMessage.isEmpty();
    if (!hasMessage || isServiceLine(ws, note, typed))
        return;
    const int checks = newer && !classMessage.isEmpty() ? 2 : 1;
    for (int check = 0; check < checks; ++check)
        if (!fitsOnNote(ws, note, typed))
            refuse(note, typed, "Não cabem mais produtos na Nota Fiscal.", ws);
        else if (note.mtextonf == "S" && inSalesModule(ws) && note.mfat == "S")
            note.voltaant = true;
}

void checkLines(Workstation& ws, NoteScreen& note, ExitCode& typed)
{
    const bool blankMessage = note.mcm.trimmed().isEmpty();
    if (note.isBillingNote() && ws.modules.temfat && ws.program.sistema != "est") {
        // A blank `mcm` counts one line more. With `mQuantItem` at 20 and 19 lines used, that
        // makes 20 and refuses the item, while a filled `mcm` leaves 19, which passes.
        note.mqt = note.mqtdeitem + (blankMessage ? 1 : 0);
        if (note.mqt >= ws.branch.mQuantItem)
            refuse(note, typed, "Item excedeu a capacidade máxima de linhas da nota. Checar parametros.", ws);
    }
    if (!ws.modules.temfat)
        return;
    if (ws.branch.mServDifE == "S" && (note.mtextiss || typed.code == "00000") && !note.isBillingNote()) {
        note.mqt = note.mqtdeitem + (blankMessage ? 1 : 0);
        if (note.mqt >= serviceLines(ws))
            refuse(note, typed, "Não há mais espaço para descrição do serviço.", ws);
    }
    // Service lines have their own limit, so they are not measured against the item lines as well.
    if (isServiceLine(ws, note, typed))
        return;
    if (!fitsOnNote(ws, note, typed))
        refuse(note, typed, "Não há mais lugar para descrição de item na nota.", ws);
    else if (note.mtextonf == "S" && !note.isBillingNote() && inSalesModule(ws) && note.mfat == "S")
        note.voltaant = true;
}

} // namespace

bool vprodsa(Workstation& ws, NoteScreen& note, const QString& pcodpro, bool ptipo)
{
    // The settings that the checks read stay as they are while one code is checked.
    const ReadOnce readOnce{ws};
    note.mquantext = note.mqtlserv = 0;
    note.funcao = "I";
    // Fixed from the code as typed. Under "R", "T12" is a reference, while "*T12" does not begin
    // with "T" and so stays a standard text after its asterisk is gone.
    ExitCode typed{pcodpro, ws.company.mChaveMovim == "R" && pcodpro.startsWith('T')};

    if (wantsTextSearch(ws, note, typed.code)) {
        const auto chosen = chooseStandardText(ws, typed.code);
        if (!chosen)
            return false;
        typed.code = note.mcodpro = *chosen;
    }
    if (typed.code.trimmed().isEmpty()) {
        if (note.nitem > 1)
            return true;
        aviso(ws, "Produto Inválido.");
        return false;
    }
    // Must come before `isAllowed`, which knows a text by its leading "T" and would not recognise
    // "*T12".
    typed.code = normalised(note, typed);
    if (!isAllowed(ws, note, typed))
        return false;

    if (typed.isGeneric() || (typed.isText() && !note.isBillingNote()))
        takeTextItem(ws, note, typed);
    else {
        findProduct(ws, note, typed);
        // The message lines are measured only for a product that was found, and only when the
        // caller asks through `ptipo`; `checkLines` runs in either case.
        if (typed.result && ptipo && ws.modules.temfat && !note.isBillingNote())
            checkMessageLines(ws, note, typed);
        checkLines(ws, note, typed);
    }
    return typed.result;
}

} // namespace korvel
