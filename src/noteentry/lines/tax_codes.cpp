/*
 * Validates the tax fields of a note's item: ICMS rate, tax situation, message code and fiscal
 * class. The central value is the situation computed from the item's message, ICMS base and
 * substitution data; the situation typed is compared with it, and the message validators check
 * against it and then store it in `mct`. Company settings choose between the newer and the older
 * legislation, and the screen's name decides which rules apply. Messages also take lines of the
 * printed form, so some validators refuse a code that would overflow it. A refusal shows a notice
 * and returns false.
 */
#include "noteentry/lines/tax_codes.h"

#include "datalayer/context/masks.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "fiscal/rules/tax_situation.h"
#include "framework/procura/procura.h"
#include "framework/protocol/keyboard.h"
#include "noteentry/lines/line_capacity.h"

namespace korvel {
namespace {

constexpr auto invalidSituation = "Código Tributário Inválido.";
constexpr auto noRoomForMessage = "Nao ha espaco para impressao de mensagem na nota";

bool isNewer(const Workstation& ws)
{
    return ws.company.mnovalegis == "S";
}

bool isEntryItemScreen(const NoteScreen& note)
{
    return note.isScreen(screen::entryItem, screen::entryItemAlike);
}

// The three exit item screens, and not the entry ones. `vcm` applies the rules of the newer
// legislation only on these.
bool isItemScreen(const NoteScreen& note)
{
    return note.isScreen(screen::exitItem, screen::exitItemAlike) || note.isScreen(screen::exitItemByRate);
}

ItemSubstitution substitutionOf(const NoteScreen& note)
{
    return {note.msubstri, note.mcontrib, note.MSubsTrSai};
}

// Computes the situation of an exit item from the fields as they stand now, so the message code
// and the base must be in the note before the call. An `mApuraIpi` other than "N" counts as yes.
QString exitSituation(Workstation& ws, const ExitNote& note)
{
    return codtri(ws, {.mnovalegis = isNewer(ws),
                       .mcm = note.mcm,
                       .mbaseicms = note.mbaseicms,
                       .substtrib = note.substtrib,
                       .substitution = substitutionOf(note),
                       .mapuraipi = ws.company.mApuraIpi != "N",
                       .mpercipi = note.line.mpercipi});
}

QString entrySituation(Workstation& ws, const NoteScreen& note)
{
    return codtrientr(ws, {.mcm = note.mcm,
                           .mbasicms = note.mbasicms,
                           .msubsttrib = note.msubsttrib,
                           .TipoEntra = note.TipoEntra,
                           .substitution = substitutionOf(note)});
}

// Judges the situation typed in one of two ways. Under the newer legislation, and on the entry
// item screens under either, its first two characters must equal the computed situation, with "90"
// accepted whatever was computed. Otherwise only its range counts, and the code is stored back
// padded to three digits.
bool checkSituation(Workstation& ws, NoteScreen& note, const QString& computed)
{
    const QString code = note.mct.trimmed();
    if (isNewer(ws) || isEntryItemScreen(note)) {
        if (code.left(2) == "90" || code.left(2) == computed)
            return true;
        aviso(ws, invalidSituation);
        return false;
    }
    if (!code.isEmpty())
        note.mct = StrZero(note.mct, 3);
    // Comparing as text works because the code has been padded: "20" becomes "020" and is in
    // range, while "91" becomes "091" and is not. The product "00000" may only have a blank
    // situation or "000".
    const bool inRange = note.mct >= "000" && note.mct <= "090";
    const bool valid = note.mcodpro == "00000" ? code.isEmpty() || note.mct == "000" : !code.isEmpty() && inRange;
    if (!valid)
        aviso(ws, invalidSituation);
    return valid;
}

/// The situations that a message of that usage allows.
QStringList situationsOf(const QString& usage)
{
    static const QHash<QString, QStringList> allowed{{"S", {"10", "30", "70"}},
                                                     {"I", {"40"}},
                                                     {"N", {"41"}},
                                                     {"P", {"50"}},
                                                     {"D", {"51"}},
                                                     {"B", {"20"}},
                                                     {"O", {"90"}},
                                                     {"A", {"60"}},
                                                     {"", {"00"}}};
    // A usage that is not in the table gives an empty list, so a message with it is refused for
    // every situation.
    return allowed.value(usage.trimmed());
}

// Looks only at the places that belong to the form's lines; the spare one behind them does not
// count as printed.
bool amongCodes(const QStringList& places, int lines, const QString& code)
{
    return places.mid(0, lines).contains(code);
}

// Only the value "S" of the branch's parameter keeps messages off the item lines; with anything
// else they compete with the items for room.
bool messagesTakeItemLines(Workstation& ws)
{
    return fObterValorParametro(ws, "MENLOCDIF", legacyTable(ws, "filiais.cad").integer("OID")) != "S";
}

/// The lines that the item's own message adds, when the note does not print it yet.
int ownMessageCost(Workstation& ws, const NoteScreen& note, const QStringList& places, int lines)
{
    const QString cm = note.mcm.trimmed();
    return !cm.isEmpty() && !amongCodes(places, lines, cm) ? LinMens(ws, cm, ws.branch.nTamDescCM) : 0;
}

// Lets the user pick a message from the table. When the search is given up, `code` stays as it
// was.
void offerMessages(Workstation& ws, QString& code)
{
    Cursor messages = legacyTable(ws, "tabmens.cad");
    if (Procura(ws, messages, "Código de Mensagem", {{"CM", "Cod.Mens."}, {"DISCRMENS", "Descrição"}}))
        code = messages.trimmed("CM");
}

} // namespace

// A branch without a positive number of lines gets 30.
int entryNoteLines(const Workstation& ws)
{
    return ws.branch.mDescMerE > 0 ? ws.branch.mDescMerE : 30;
}

// A rate is refused only when the first three slots are all taken and none of them holds it. With
// 18, 12 and 7 in them, 12 passes and 25 does not; with 18, 12 and 0, 25 passes too, since 0 is a
// free slot. The slots themselves are not changed here.
bool vpercicms(Workstation& ws, const NoteScreen& note)
{
    const Decimal rates[] = {note.malqicm, note.malqicm2, note.malqicm3};
    const bool full = std::ranges::none_of(rates, [](Decimal rate) { return rate.isZero(); });
    if (full && std::ranges::find(rates, note.mpercicms) == std::end(rates)) {
        aviso(ws, "Número Máximo de Aliquotas Diferentes é 3.");
        return false;
    }
    return true;
}

bool vct(Workstation& ws, ExitNote& note)
{
    return checkSituation(ws, note, isEntryItemScreen(note) ? entrySituation(ws, note) : exitSituation(ws, note));
}

bool vct(Workstation& ws, EntryNote& note)
{
    // Outside the entry item screens an entry note is judged by the exit rule. Message, ICMS base
    // and IPI rate are carried over, and the rule's other inputs from the note stay at their
    // defaults. The real note still goes to `checkSituation`, so that a padded code is stored in
    // it.
    ExitNote asExit;
    asExit.mcm = note.mcm;
    asExit.mbaseicms = note.mbasicms;
    asExit.line.mpercipi = note.line.maliqipi;
    return checkSituation(ws, note, isEntryItemScreen(note) ? entrySituation(ws, note) : exitSituation(ws, asExit));
}

// Validates a message code and pads it in place. The situation is computed from `note.mcm` and not
// from `code`, so the two agree only when the caller passes that member. With `pimpdescr` the
// message's usage must suit the kind of operation; without it, the legislation and the ICMS base.
// Several checks may each show their notice in one call.
bool vcm(Workstation& ws, ExitNote& note, QString& code, bool pimpdescr)
{
    const bool newerOnItem = isNewer(ws) && isItemScreen(note);
    if (code.trimmed().isEmpty() && ws.component<Keyboard>().lastKeyWas(Qt::Key_F3))
        offerMessages(ws, code);

    bool accepted = true;
    if (!code.trimmed().isEmpty()) {
        Cursor& tabmens = legacyTable(ws, "tabmens.cad");
        if (note.isScreen(screen::exitNote) && tabmens.failed()) {
            aviso(ws, "Arquivo de Tabela de Mensagens nao esta disponivel");
            return false;
        }
        code = StrZero(code, 2);
        const bool found = tabmens.locate("CM", code);
        const bool isIcms = tabmens.is("TIPO", "I");
        const QString usage = tabmens.trimmed("USOMENS");
        // On an exit item under the newer legislation the message has to be one for ICMS;
        // elsewhere it is enough that it exists.
        if (found && (!newerOnItem || isIcms)) {
            if (newerOnItem && !situationsOf(usage).contains(exitSituation(ws, note))) {
                aviso(ws, "Codigo de mensagem incorreto");
                accepted = false;
            }
            if (pimpdescr) {
                // The IPI rule holds for output type "4" on the exit note and message screens of a
                // company that assesses IPI. It asks for usage "T" of an IPI-type message under
                // the newer legislation and for usage "B" under the older; outside the rule, "D",
                // "P" or "O" will do.
                const bool ipiRule = (note.isScreen(screen::exitNote) || note.isScreen(screen::messageNote)) &&
                                     note.tiposaida == "4" && ws.company.mApuraIpi == "S";
                const bool fits = !ipiRule      ? usage == "D" || usage == "P" || usage == "O"
                                  : isNewer(ws) ? tabmens.is("TIPO", "P") && usage == "T"
                                                : usage == "B";
                if (!fits) {
                    aviso(ws, "Tipo de Mensagem Incompativel com a opcao");
                    accepted = false;
                }
            } else if (ws.company.mnovalegis == "N" && (usage == "N" || usage == "A" || tabmens.is("TIPO", "P"))) {
                aviso(ws, "Mensagem com tipo inválido!");
                accepted = false;
            } else if (usage == "O" && !note.mbaseicms.isZero()) {
                aviso(ws, "Para Mensagem de Tributação Diferida ou Outros, Base de ICMS deve ser 0!");
                accepted = false;
            }
        } else {
            aviso(ws, found ? "Mensagem nao e para ICMS" : "Codigo de Mensagem nao Cadastrado");
            accepted = false;
        }
    } else if (newerOnItem && (note.mbaseicms < 100 || (!note.mbaseicms.isZero() && note.mpercicms.isZero()))) {
        // A blank code has to be explained by the tax itself: base 100 with rate 18 needs no
        // message, while base 60, or base 100 with rate 0, does. SUFRAMA items are exempt on these
        // screens and leave at once, with `mct` untouched.
        if (note.isScreen(screen::exitItem, screen::exitItemAlike) && note.msuframa)
            return true;
        aviso(ws, "Digitação obrigatória - Base do ICMS menor que 100%!");
        accepted = false;
    }
    // The situation follows the message even when the code was refused. A "90" is kept, because
    // `checkSituation` accepts it whatever is computed.
    if (newerOnItem && note.mct.trimmed() != "90")
        note.mct = exitSituation(ws, note);
    return accepted;
}

// The entry note's counterpart of `vcm`. It requires an ICMS message under either legislation, and
// also checks the form's room when the company prints the entry notes it receives.
bool vcmentr(Workstation& ws, EntryNote& note, QString& code)
{
    bool accepted = true;
    if (!code.trimmed().isEmpty()) {
        code = StrZero(code, 2);
        Cursor& tabmens = legacyTable(ws, "tabmens.cad");
        const bool found = tabmens.locate("CM", code);
        if (found && tabmens.is("TIPO", "I")) {
            const int lines = entryNoteLines(ws);
            if (!situationsOf(tabmens.trimmed("USOMENS")).contains(entrySituation(ws, note))) {
                aviso(ws, "Codigo de mensagem incorreto");
                accepted = false;
            }
            // A message already on the form costs nothing more. With 30 lines and 28 used, a new
            // message of two lines fits and one of three does not, unless `mPaginaNF` is "S".
            if (note.mimpnfent && messagesTakeItemLines(ws) && !amongCodes(mitemmene(ws), lines, code) &&
                note.mqtdeitem + LinMens(ws, code, ws.branch.nTamDescCM) > lines && ws.branch.mPaginaNF != "S") {
                aviso(ws, noRoomForMessage);
                accepted = false;
            }
        } else {
            aviso(ws, found ? "Mensagem nao e para ICMS" : "Codigo de Mensagem nao Cadastrado");
            accepted = false;
        }
    } else if (note.mbasicms < 100) {
        aviso(ws, "Digitacao obrigatoria - Base do ICMS menor que 100%");
        accepted = false;
    }
    if (note.mct.trimmed() != "90")
        note.mct = entrySituation(ws, note);
    return accepted;
}

bool vcfentr(Workstation& ws, EntryNote& note, QString& code)
{
    if (code.trimmed().isEmpty())
        return true;
    code = StrZero(code, 4);
    Cursor& clafisc = legacyTable(ws, "clafisc.cad");
    if (!clafisc.locate("CF", code)) {
        aviso(ws, "Classificacao Fiscal Inexiste");
        return false;
    }
    const int lines = entryNoteLines(ws);
    const QString message = clafisc.trimmed("CM");
    // The class's message needs room only when the form does not have it yet. One line is added to
    // those used, and the item's own message if that is new as well: 28 used and an own message of
    // two lines make 31, too many for 30.
    if (!message.isEmpty() && !amongCodes(mitemmene(ws), lines, message) &&
        note.mqtdeitem + 1 + ownMessageCost(ws, note, mitemmene(ws), lines) > lines) {
        aviso(ws, noRoomForMessage);
        return false;
    }
    return true;
}

bool vcf(Workstation& ws, ExitNote& note)
{
    Cursor& clafisc = legacyTable(ws, "clafisc.cad");
    if (note.mcf.trimmed().isEmpty() && ws.component<Keyboard>().lastKeyWas(Qt::Key_Down)) {
        Cursor offered = clafisc;
        if (Procura(
                ws, offered, "Classificação Fiscal",
                {{"CF", "Codigo"}, {"CLASFISCAL", "Classificacao Fiscal"}, {"PERCIPI", "I.P.I.", false, mmascper1}}))
            note.mcf = offered.trimmed("CF");
    }
    if (note.mcf.trimmed().isEmpty())
        return true;
    // The class is located again after a search, since the user chose it on another cursor and the
    // message below is read from `clafisc`.
    note.mcf = StrZero(note.mcf, 4);
    if (!clafisc.locate("CF", note.mcf)) {
        aviso(ws, "Classificacao Fiscal Inexiste");
        return false;
    }

    const QString message = clafisc.trimmed("CM");
    const QString& sistema = ws.program.sistema;
    const bool issued = ws.branch.mPadEmisNF == "0" || ws.branch.mPadEmisNF == "1";
    // Room on the form matters only when all of these hold; otherwise a class that exists is
    // accepted as it is.
    if (!ws.modules.temfat || note.mfat != "S" || !issued || !isNewer(ws) || message.isEmpty() ||
        !messagesTakeItemLines(ws))
        return true;

    const int lines = exitNoteLines(ws);
    const bool textLike =
        note.isGenericCode() || note.isTextCode() || (note.mtextonf == "S" && (sistema == "sis" || sistema == "kor"));
    // Only a new item that is not a text adds a line of its own; an item being altered adds none.
    const bool ownLine = !textLike && note.funcao == "I";
    const int cost = ownMessageCost(ws, note, mitemmens(ws), lines);
    const bool onNote = amongCodes(mitemmens(ws), lines, message);
    // When the class's message is already on the note, only a new line can overflow, and
    // `mPaginaNF` "S" lifts the limit. Otherwise the message's lines count too, whatever that
    // setting: with 20 lines and 17 used, a message of two lines and the item's own line just fit,
    // and one line more for the item's own message is refused.
    const bool overflows =
        onNote ? ownLine && ws.branch.mPaginaNF != "S" && note.mqtdeitem + 1 + cost > lines
               : note.mqtdeitem + LinMens(ws, message, ws.branch.nTamDescCM) + (ownLine ? 1 : 0) + cost > lines;
    if (overflows)
        aviso(ws, noRoomForMessage);
    return !overflows;
}

} // namespace korvel
