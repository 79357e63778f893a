/*
 * Turns the code typed on an entry line into a record in `note.produto` and fills the note's code
 * fields from it. `vproden` passes one `EntryCode` through the steps: it is normalised, tested
 * against what the note moves, looked up and, if the company prints the note, measured against the
 * lines left. Whether it names a product or a text is settled first, from the code as typed and
 * the `mcodpro` held before. Some refusals end the call at once; others only clear `result` and
 * let the record load.
 */
#include "noteentry/lines/entry_code.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "noteentry/lines/product_code.h"
#include "noteentry/lines/tax_codes.h"

namespace korvel {
namespace {

const QString noCode{6, ' '};
constexpr int internalCodeWidth = 16;

/// The code as the steps read it.
struct EntryCode {
    // `normalise` may rewrite this, so the later steps see the padded or shortened form.
    QString code;
    bool mrefert = false; ///< begins with "T", but names a product
    bool mverast = false; ///< a standard text typed with its asterisk
    QString typed;        ///< as typed, check digit included, for the match of an internal code
    bool result = true;
    // Set by `lookUp` when only the reference matched; the typed code then need not agree with
    // `CODINTERNO`.
    bool viaReference = false;

    bool beginsWithT() const { return code.startsWith('T'); }
    bool isText() const { return beginsWithT() && !mrefert; }
};

bool inBackOffice(const Workstation& ws)
{
    const QString& sistema = ws.program.sistema;
    return sistema == "sis" || sistema == "kor" || sistema == "fat";
}

/// Zero-pads the code, or takes its check digit off. False refuses it, with the message already shown if any.
bool normalise(Workstation& ws, EntryNote& note, EntryCode& entry)
{
    const QString code = entry.code.trimmed();
    const QString upper = code.toUpper();
    const bool withDigit = ws.company.mDvProduto == "S";
    if (ws.company.mChaveMovim == "C" && !entry.mrefert) {
        // "T12" and "*T12" both become "T0012": the number is padded to five digits and the last
        // four are kept.
        if (withDigit && (upper.startsWith('T') || upper.startsWith("*T"))) {
            const QString number = code.mid(upper.startsWith('T') ? 1 : 2);
            entry.code = 'T' + StrZero(leadingNumber(number), 5).right(4);
        } else if (withDigit) {
            const auto digits = withoutCheckDigit(code);
            if (!digits) {
                aviso(ws, "Digito Invalido");
                note.mcodpro = noCode;
                return false;
            }
            entry.code = *digits;
        } else if (upper.startsWith('T')) {
            if (code.size() == 1)
                return false;
            entry.code = code.left(1) + StrZero(leadingNumber(code.mid(1)), 4);
        } else
            entry.code = StrZero(leadingNumber(code), 5);
        return true;
    }

    // Reached when the company does not work by code, or for a code marked `mrefert`. At most four
    // characters after "*T" are read, so "*T12" gives "T0012".
    if (upper.startsWith("*T")) {
        entry.code = 'T' + StrZero(leadingNumber(code.mid(2, 4)), 4);
        return true;
    }
    // Kept before the check digit is cut. With digits in use, "12345" puts "5" into `mdv` and is
    // looked up as "1234", padded with blanks to 16.
    entry.typed = code;
    if (withDigit && (!code.startsWith('T') || entry.mrefert)) {
        if (code.size() <= 1)
            return false;
        note.mdv = code.right(1);
        entry.code = code.chopped(1).leftJustified(internalCodeWidth);
    }
    return true;
}

bool movesStock(const Workstation& ws, const EntryNote& note, const EntryCode& entry)
{
    const bool invoicesPrinted = ws.modules.temfat && note.mfat == "S" && note.mimpnfent;
    // The code may carry trailing blanks by now, so the generic codes are told by their first five
    // characters.
    const QString first = entry.code.left(5);
    if (entry.mrefert && inBackOffice(ws) && (ws.modules.temest || invoicesPrinted))
        return true;
    if (first != "99999" && first != "00000" && !entry.beginsWithT() &&
        ((ws.modules.temest && note.mest == "S") || invoicesPrinted))
        return true;
    if (entry.beginsWithT() && inBackOffice(ws))
        return true;
    return first == "99999" || first == "00000";
}

void lookUp(Workstation& ws, EntryNote& note, EntryCode& entry)
{
    if (entry.isText()) {
        note.produto = standardText(ws, entry.code);
        return;
    }
    if (ws.company.mChaveMovim == "C") {
        note.produto = productByCode(ws, entry.code);
        return;
    }
    note.produto = query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODINTERNO = ?", entry.code});
    // An empty result leads on to the search by reference, but a failed query does not, so an
    // error is not taken for a missing internal code.
    if (note.produto.isEmpty() && !note.produto.failed()) {
        note.produto = productByReference(ws, entry.code);
        entry.viaReference = !note.produto.isEmpty();
    }
}

/// Under references, the typed code must begin with the internal code of the product found.
bool matchesInternalCode(const Workstation& ws, const NoteScreen& note, const EntryCode& entry)
{
    if (ws.company.mChaveMovim != "R" || entry.code.startsWith('T') || entry.viaReference)
        return true;
    // The lookup used the code without its digit, so the whole typed code is compared here:
    // "12345" passes for a product whose `CODINTERNO` is "1234".
    const QString typed = ws.company.mDvProduto == "S" ? entry.typed : entry.code.trimmed();
    return typed.startsWith(note.produto.trimmed("CODINTERNO"));
}

bool messagesTakeItemLines(Workstation& ws)
{
    return fObterValorParametro(ws, "MENLOCDIF", legacyTable(ws, "filiais.cad").integer("OID")) != "S";
}

void checkLines(Workstation& ws, EntryNote& note, EntryCode& entry, bool mentrou)
{
    const int capacity = entryNoteLines(ws);
    // The last line may be filled: with a capacity of 20, a count of 20 passes and 21 is over. A
    // branch with `mPaginaNF` at "S" has no limit here.
    const auto isOver = [&](int count) { return count > capacity && ws.branch.mPaginaNF != "S"; };
    const auto refuse = [&](const char* message) {
        aviso(ws, message);
        entry.result = false;
    };
    // Reset for each item, because `vproden` may add `mquantext` to the note's count and an
    // earlier text's lines must not be added again.
    note.mquantext = note.mlincmcf = 0;
    if (!mentrou) {
        note.mquantext = standardTextLines(note.produto, 4);
        if (isOver(note.mqtdeitem + note.mquantext))
            refuse("Nao ha mais lugar para descricao do item na nota");
    } else if (isOver(note.mqtdeitem + 1))
        refuse("Nao ha mais lugar para itens na nota");

    const int itemLines = entry.isText() ? note.mquantext : 1;
    const QString cm = note.produto.has("CM") ? note.produto.trimmed("CM") : QString{};
    Cursor& clafisc = legacyTable(ws, "clafisc.cad");
    const QString classMessage =
        note.produto.has("CF") && clafisc.locate("CF", note.produto.text("CF")) ? clafisc.trimmed("CM") : QString{};
    // After a refusal the messages are not measured, so the user gets one warning for lack of
    // room.
    if (!entry.result || (cm.isEmpty() && classMessage.isEmpty()))
        return;

    const bool inItemArea = messagesTakeItemLines(ws);
    // Only the first `capacity` entries are searched. A message found there is already on the note
    // and costs no further lines.
    const auto onNote = [&](const QString& code) { return mitemmene(ws).mid(0, capacity).contains(code); };
    constexpr auto noRoom = "Nao cabem mais produtos na Nota Fiscal";
    if (!cm.isEmpty()) {
        const int lines = onNote(cm) || !inItemArea ? note.mqtdeitem + itemLines
                          : entry.isText() ? note.mqtdeitem + note.mquantext + LinMens(ws, cm, ws.branch.nTamDescCM)
                                           : note.mqtdeitem + LinMens(ws, cm, ws.branch.nTamDescCM);
        if (isOver(lines))
            refuse(noRoom);
    }
    if (!classMessage.isEmpty() && entry.result) {
        const int extra = !cm.isEmpty() && onNote(cm) ? 0 : 1;
        const int lines = onNote(classMessage) || !inItemArea ? extra + note.mqtdeitem + itemLines
                          : entry.isText()                    ? extra + note.mqtdeitem + note.mquantext + 1
                                                              : extra + note.mqtdeitem + 2;
        if (isOver(lines))
            refuse(noRoom);
    }
}

} // namespace

bool vproden(Workstation& ws, EntryNote& note, const QString& pcodpro)
{
    const bool onItemScreen = note.isScreen(screen::entryItem, screen::entryItemAlike);
    const QString key = ws.company.mChaveMovim;
    // Read here because a text picked below overwrites `mcodpro`.
    const bool blankBefore = note.mcodpro.trimmed().isEmpty();
    const QString upper = pcodpro.trimmed().toUpper();
    EntryCode entry{.code = pcodpro};
    // Under "R" a leading capital "T" belongs to a reference. Under "C", on the item screens, a
    // code typed while `mcodpro` is blank is taken as a product's, whatever it begins with.
    entry.mrefert = (key == "R" && pcodpro.startsWith('T')) || (onItemScreen && key == "C" && blankBefore);
    entry.mverast = upper.startsWith("*T") && (key == "R" || (onItemScreen && key == "C" && blankBefore));

    const bool textCode = key == "C" ? upper.startsWith('T') : upper.startsWith("*T");
    // A text code of full width goes straight to the lookup. Another length opens the search, and
    // if that yields nothing the code is refused.
    if (textCode && pcodpro.trimmed().size() != productCodeWidth(note.produto)) {
        const auto chosen = chooseStandardText(ws, pcodpro);
        if (!chosen)
            return false;
        entry.code = note.mcodpro = *chosen;
    }
    if (entry.code.trimmed().isEmpty()) {
        if (note.nitem > 1)
            return true;
        aviso(ws, "Produto Invalido");
        return false;
    }
    if (!normalise(ws, note, entry))
        return false;

    const bool integrated = movesStock(ws, note, entry);
    // The refusal is held in `result`: the lookup still runs and can fill the note, but the call
    // ends in false.
    if (!integrated) {
        aviso(ws, "TPO nao possui integracao com Estoque");
        entry.result = false;
    }
    // A text picked from the search has put its code into `mcodpro` by now.
    const bool mentrou =
        (!entry.beginsWithT() && !entry.mrefert) || (!entry.mverast && note.mcodpro.trimmed().isEmpty());
    const bool inProducts = !entry.beginsWithT() || entry.mrefert;
    lookUp(ws, note, entry);

    const bool found = !note.produto.isEmpty() && matchesInternalCode(ws, note, entry);
    if (found && note.produto.text("CODPRO").startsWith('T') && note.produto.has("TAXISS") &&
        !note.produto.number("TAXISS").isZero()) {
        aviso(ws, "Texto padrao nao pode possuir Taxa de ISS");
        note.mtextiss = true;
        return false;
    }
    if (!found) {
        aviso(ws, mentrou ? "Produto nao cadastrado" : "Texto Padrao nao cadastrado");
        note.mcodpro = noCode;
        note.mcodinterno.clear();
        return false;
    }

    // Whether an internal code or a reference was typed, the note keeps the record's own `CODPRO`,
    // which the search for a duplicate below needs.
    note.mcodpro = note.produto.text("CODPRO");
    if (mentrou && inProducts) {
        note.mdv = note.produto.text("DV");
        note.mcodinterno = note.produto.text("CODINTERNO");
        note.mtextiss = false;
    } else {
        note.mdv = " ";
        note.mcodinterno = entry.code;
        note.mtextiss = note.produto.has("TAXISS") && !note.produto.number("TAXISS").isZero();
    }
    const QString internal = note.mcodinterno.trimmed();
    if (ws.branch.mdigref == "S" && !internal.isEmpty())
        note.mcodref = internal.chopped(1);
    // A row found here only brings a warning; the item is still accepted.
    note.ItNfEnt = query(ws, ws.nhEmpresa,
                         {"select * from ITNFENTCAD where NUMORD = ? and CODPRO = ?", note.mnumord, note.mcodpro});
    if (!note.ItNfEnt.isEmpty())
        aviso(ws, "Item já cadastrado.");

    if (!integrated || !note.mimpnfent)
        return entry.result;
    checkLines(ws, note, entry, mentrou);
    // Counted after the checks, so a refused item leaves `mqtdeitem` as it was. A standard text of
    // three lines adds 3, a plain product 1.
    if (entry.result)
        note.mqtdeitem += entry.beginsWithT() || entry.mrefert ? note.mquantext : 1;
    return entry.result;
}

} // namespace korvel
