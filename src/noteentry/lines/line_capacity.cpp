/*
 * Counts the lines that a note will print and tells whether the item in hand still fits.
 * `MaisItensNF` clears the counters and the message list, lets `learnItems` complete the facts
 * kept on the note, walks the note's rows and then adds the item in hand unless a row already
 * stands for it. Message codes pass through `MessageCodes`, so that a repeated one takes no
 * further lines. The counters are rebuilt on each call, while the facts last as long as the note
 * number stays the same.
 */
#include "noteentry/lines/line_capacity.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "fiscal/rules/legal_messages.h"

namespace korvel {
namespace {

bool isBlankCode(const QString& code)
{
    return code.trimmed().isEmpty();
}

/// Reads what the count needs of the note's items that it does not know yet.
void learnItems(Workstation& ws, NoteScreen& note)
{
    NoteItemFacts& facts = note.itemFacts;
    // The facts belong to one note: a new number drops them all, and only then are the description
    // lines read again.
    if (facts.numOrd != note.mnumord) {
        facts = {.numOrd = note.mnumord};
        for (const Row& row :
             query(ws, ws.nhEmpresa,
                   {"select ITEM, count(*) as LINHAS from FORAESTFAT where NUMORD = ? group by ITEM", note.mnumord}))
            facts.descriptionLines.insert(row.trimmed("ITEM"), row.number("LINHAS").toInt());
    }

    std::vector<QString> products, texts;
    const int numOrd = note.itnfsai.columns().find("NUMORD"), product = note.itnfsai.columns().find("CODPRO");
    for (const Row& line : note.itnfsai) {
        if (line.at(numOrd).integer() != note.mnumord)
            break;
        const QString code = line.at(product).text().trimmed();
        // Codes with "T" are standard texts and have a table of their own. Codes already known are
        // left out, so a call that brings no new code runs neither query below.
        if (code.startsWith('T') ? !facts.issRate.contains(code) : !facts.textOnInvoice.contains(code))
            (code.startsWith('T') ? texts : products).push_back(code);
    }
    if (!products.empty()) {
        // A blank entry goes in first, so that a code missing from the table is remembered too and
        // not asked for on every call.
        for (const QString& code : products)
            facts.textOnInvoice.insert(code, {});
        for (const Row& row : query(
                 ws, ws.nhEmpresa, {"select CODPRO, TEXTONF from PRODUTOCAD where CODPRO in (?)", ValueList{products}}))
            facts.textOnInvoice.insert(row.trimmed("CODPRO"), row.trimmed("TEXTONF"));
    }
    if (!texts.empty()) {
        // As above, a text without a row stays known, with a rate of zero.
        for (const QString& code : texts)
            facts.issRate.insert(code, {});
        for (const Row& row :
             query(ws, ws.nh, {"select CODPRO, TAXISS from CADTEXTCAD where CODPRO in (?)", ValueList{texts}}))
            facts.issRate.insert(row.trimmed("CODPRO"), row.number("TAXISS"));
    }
}

/// `LinMens` of a message code, worked out once for the note.
int messageLinesOf(Workstation& ws, NoteItemFacts& facts, const QString& cm, int width)
{
    // The number of lines depends on the width they are wrapped to, so counts for another width
    // are worthless.
    if (facts.messageWidth != width) {
        facts.messageLines.clear();
        facts.messageWidth = width;
    }
    const auto known = facts.messageLines.constFind(cm);
    return known != facts.messageLines.cend() ? *known : *facts.messageLines.insert(cm, LinMens(ws, cm, width));
}

bool issuedBySystem(const Workstation& ws, const NoteScreen& note)
{
    return note.mfat == "S" && (ws.branch.mPadEmisNF == "0" || ws.branch.mPadEmisNF == "1");
}

bool isInvoiced(const Workstation& ws, const NoteScreen& note)
{
    const QString& sistema = ws.program.sistema;
    return ws.modules.temfat && note.mfat == "S" && sistema != "est" && sistema != "gve";
}

// Reads the parameter for the branch that the `filiais.cad` cursor stands on; only "S" keeps the
// messages out of the item area.
bool messagesTakeItemLines(Workstation& ws)
{
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    return fObterValorParametro(ws, "MENLOCDIF", filiais.integer("OID")) != "S";
}

} // namespace

int exitNoteLines(const Workstation& ws)
{
    return ws.branch.mDescMerc > 0 ? ws.branch.mDescMerc : 30;
}

bool MessageCodes::holds(const QString& code) const
{
    // The spare last place is not searched, and an empty list must not reach the subtraction,
    // which would wrap around. Stopping at the first blank is enough because `record` fills the
    // places from the front.
    const std::size_t used = places_.empty() ? 0 : places_.size() - 1;
    for (std::size_t place = 0; place < used && !isBlankCode(places_[place]); ++place)
        if (places_[place] == code)
            return true;
    return false;
}

bool MessageCodes::record(const QString& code)
{
    if (places_.empty() || holds(code))
        return false;
    // When the ordinary places are full, the spare one is overwritten. With three places, A and B
    // fill the first two, C goes into the spare and D replaces it; `holds` finds neither C nor D.
    const auto blank = std::find_if(places_.begin(), places_.end() - 1, isBlankCode);
    *(blank != places_.end() - 1 ? blank : places_.end() - 1) = code;
    return true;
}

bool MaisItensNF(Workstation& ws, NoteScreen& note, bool pcodproatual)
{
    const bool newer = ws.company.mnovalegis == "S";
    const bool invoiced = isInvoiced(ws, note);
    const bool countsMessages = issuedBySystem(ws, note);
    const bool messagesInItemArea = messagesTakeItemLines(ws);
    const int ntamdesccm = ws.branch.nTamDescCM;
    const QString& sistema = ws.program.sistema;

    QStringList& places = mitemmens(ws);
    // One place more than the form has lines, as `MessageCodes` expects. The codes are written
    // straight into this shared list, which is left filled for whoever reads `mitemmens` next.
    places.fill("  ", exitNoteLines(ws) + 1);
    MessageCodes codes{places};
    note.mqtdeserv = note.mqtdeitem = note.mqtdemens = 0;

    learnItems(ws, note);
    NoteItemFacts& items = note.itemFacts;
    // Position 7 becomes "00007", the form in which the description lines are looked up.
    const auto itemNumber = [](int position) { return QString::number(position).rightJustified(5, '0'); };
    const QString itemInHand = itemNumber(note.nitem);
    // Starting as counted keeps the item in hand from being added a second time after the loop.
    bool counted = !pcodproatual;
    int position = 0;
    const Columns& columns = note.itnfsai.columns();
    const int numOrd = columns.find("NUMORD"), item = columns.find("ITEM"), product = columns.find("CODPRO"),
              message = columns.find("CM"), classification = columns.find("CF");
    QHash<QString, QString>& classMessages = note.itemFacts.classMessage;
    for (const Row& line : note.itnfsai) {
        if (line.at(numOrd).integer() != note.mnumord)
            break;
        const QString code = line.at(product).text().trimmed();
        // Description lines are found by the row's position, not by its `ITEM`, so the rows have
        // to come in item order, numbered from 1.
        ++position;
        const bool isText = code.startsWith('T');
        // Such an item takes as many lines as its description has, and none if no description is
        // stored; other items take exactly one.
        const bool printsAsText =
            invoiced && (code == "00000" || code == "99999" || isText ||
                         (items.textOnInvoice.value(code) == "S" && (sistema == "sis" || sistema == "kor")));
        if (printsAsText) {
            // Services that print apart go to `mqtdeserv`, which is not part of the total compared
            // with the form.
            const bool isService = code == "00000" || (isText && !items.issRate.value(code).isZero());
            (ws.branch.mServDifE == "S" && isService ? note.mqtdeserv : note.mqtdeitem) +=
                items.descriptionLines.value(itemNumber(position));
        } else
            note.mqtdeitem += 1;

        const QString cm = line.at(message).text().trimmed();
        QString classMessage;
        if (newer) {
            const QString cf = line.at(classification).text().trimmed();
            // Items often share a classification, so its message is looked up once and kept with
            // the note's facts, even when it is empty.
            const auto known = classMessages.constFind(cf);
            classMessage =
                known != classMessages.cend() ? *known : *classMessages.insert(cf, classificationMessage(ws, cf));
        }
        if (countsMessages && (!cm.isEmpty() || !classMessage.isEmpty())) {
            int messageLines = 0;
            // Only a newly recorded code takes lines: three items with the same two-line message
            // add 2, not 6. A classification message counts as one line whatever its length.
            if (!cm.isEmpty() && codes.record(cm))
                messageLines = messageLinesOf(ws, items, cm, ntamdesccm);
            if (!classMessage.isEmpty() && codes.record(classMessage))
                messageLines += 1;
            if (messagesInItemArea)
                note.mqtdeitem += messageLines;
        }
        // The code alone is not enough, since a product may stand on several rows of the note.
        if (code == note.mcodpro.trimmed() && line.at(item).text().trimmed() == itemInHand)
            counted = true;
    }

    if (!counted) {
        // The padded code is written back to the note, and it has to be done before the comparison
        // with "00000" below.
        if (!note.isTextCode() && !isBlankCode(note.mcodpro))
            note.mcodpro = StrZero(note.mcodpro, 5);
        const bool separateService = ws.branch.mServDifE == "S" && !note.isBillingNote() &&
                                     ((note.isTextCode() && note.mtextiss) || note.mcodpro == "00000");
        if (!separateService) {
            const QString classMessage = newer ? classificationMessage(ws, note.mcf.trimmed()) : QString{};
            // A message typed for the item goes before the product's own. A standard text may lack
            // the column, hence the `has`.
            const QString cm = !isBlankCode(note.mcm)   ? note.mcm.trimmed()
                               : note.produto.has("CM") ? note.produto.trimmed("CM")
                                                        : QString{};
            if ((!cm.isEmpty() || !classMessage.isEmpty()) && countsMessages) {
                // A fully taxed item brings no message line of its own.
                const bool fullyTaxed = isBlankCode(note.mcm) && note.mpercicms > 0 && note.mbaseicms == 100;
                // `record` stands last because it writes: a fully taxed item must not leave its
                // code in the list.
                if (!cm.isEmpty() && !fullyTaxed && codes.record(cm))
                    note.mqtdemens = LinMens(ws, cm, ntamdesccm);
                if (!classMessage.isEmpty() && codes.record(classMessage))
                    note.mqtdemens += 1;
            }
        }
        note.mqtdeitem += 1;
    }
    // The messages of the rows were added in the loop; `mqtdemens` holds only those of the item in
    // hand.
    if (messagesInItemArea)
        note.mqtdeitem += note.mqtdemens;
    note.mqt = note.mqtdeitem;

    // The first line of the text in hand is already in `mqt`. With 28 lines counted and a text of
    // 4, 28 + 3 = 31 exceeds a form of 30, and the item fits only if `mPaginaNF` is "S". A text of
    // 0 lines takes nothing off.
    const int needed = note.mqt + std::max(note.mquantext - 1, 0);
    const int capacity = note.isBillingNote() ? ws.branch.mQuantItem : exitNoteLines(ws);
    return needed <= capacity || ws.branch.mPaginaNF == "S";
}

} // namespace korvel
