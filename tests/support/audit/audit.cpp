#include "support/audit/audit.h"

#include "platform/print/print_output.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "support/audit/stock_ledger.h"

#include <QDir>
#include <QRegularExpression>

#include <set>

// The sums are worked out here once more, with none of the code that wrote them.

namespace korvel::test {
namespace {

constexpr auto invoicePrinter = "CHK1";
constexpr auto heldNoteMark = "NOTA EM CURSO ";
constexpr std::array icmsSlots{"", "2", "3", "4", "5"};

Decimal sumOf(const Cursor& rows, const QString& column)
{
    Decimal sum;
    for (const Row& row : rows)
        sum += row.number(column);
    return sum;
}

Decimal sumOfSlots(const Cursor& rows, const QString& column)
{
    Decimal sum;
    for (const char* slot : icmsSlots)
        sum += sumOf(rows, column + slot);
    return sum;
}

/// What was drawn since the opening. The identifiers that desks hold in blocks may be a little below the last one
/// reserved then.
void checkNumbers(Report& report, Oid firstNewOid, std::int64_t lastNumOrd)
{
    const QString newOid = QString::number(firstNewOid);
    QStringList owners;
    for (const QString table :
         {"ITEM", "CLASSIFICACAO", "ADITIVO", "CHAVEUNICA", "ACAOFINANCEIRA", "PAGAMENTO", "PESQUISA", "COMPOSICAO"})
        owners << "select OID from " + table + " where OID >= " + newOid;
    // A note screen's mark of a posting that has not ended bears the OID of the note's origin document.
    owners[3] += " and DESCRICAO not like '" + QString{heldNoteMark} + "%'";
    const QString drawn = "(" + owners.join(" union all ") + ") drawn";
    report.expectNone("identifier used twice", "select OID from " + drawn + " group by OID having count(*) > 1");
    report.expectNone("identifier never reserved",
                      "select OID from " + drawn + " where OID > (select ULTIMO from CONTROLAOID)");

    // Only a sale's first invoice shares its order number.
    report.expectNone("order number used twice",
                      {"select NUMORD from (select NUMORD from VENDASSCAD where NUMORD > ?"
                       " union all select NUMORD from NFSAIDACAD where NUMORD <> NORDVEN and NUMORD > ?"
                       " union all select NUMORD from NFENTRACAD where NUMORD > ?) drawn"
                       " group by NUMORD having count(*) > 1",
                       lastNumOrd, lastNumOrd, lastNumOrd});
    // A note that is not posted has no number yet.
    report.expectNone("invoice number used twice",
                      {"select n.NUMNOTA from NFSAIDACAD n where n.NUMORD > ? and n.NUMNOTA <> ' '"
                       " and exists (select o.NUMORD from NFSAIDACAD o where o.NUMNOTA = n.NUMNOTA"
                       " and o.SERIE = n.SERIE and o.FILIAL = n.FILIAL and o.NUMORD <> n.NUMORD)",
                       lastNumOrd});
    report.expectNone("entry note number used twice",
                      {"select n.NUMNOTA from NFENTRACAD n where n.NUMORD > ? and n.NUMNOTA <> ' '"
                       " and exists (select o.NUMORD from NFENTRACAD o where o.NUMNOTA = n.NUMNOTA"
                       " and o.SERIE = n.SERIE and o.CODFOR = n.CODFOR and o.FILIAL = n.FILIAL"
                       " and o.NUMORD <> n.NUMORD)",
                       lastNumOrd});
    report.expectNone("budget invoiced twice",
                      {"select n.NUMPED from NFSAIDACAD n where n.NUMORD > ? and n.NUMPED > 7 and n.NORDVEN > 7"
                       " and exists (select o.NUMORD from NFSAIDACAD o where o.NUMPED = n.NUMPED"
                       " and o.NORDVEN > 7 and o.NORDVEN <> n.NORDVEN)",
                       lastNumOrd});
    report.expectNone("management movement number used twice",
                      {"select m.NUMERO from MOVIMENTOGERENCIAL m where m.OID >= ? and exists (select o.OID from"
                       " MOVIMENTOGERENCIAL o where o.NUMERO = m.NUMERO and o.OID <> m.OID)",
                       firstNewOid});
}

/// The notes that the desks' marks name. A desk marks a note before it posts it or takes it back, and removes the mark
/// once all is committed; what a desk that died left of a marked note, its screen puts right at its next opening.
struct HeldNotes {
    std::set<std::pair<QString, std::int64_t>> notes; ///< by side, "E" or "S", and internal number
    std::set<Oid> documents;

    bool holds(const QString& side, std::int64_t numOrd) const { return notes.contains({side, numOrd}); }
};

HeldNotes heldNotesOf(Store& store)
{
    HeldNotes held;
    // By the registry's key: every mark sorts between "NOTA EM CURSO" and "NOTA EM CURSP", in any collation.
    const QString markWord = QString{heldNoteMark}.trimmed();
    for (const Row& mark : store.rows({"select OID, DESCRICAO from CHAVEUNICA where DESCRICAO >= ? and DESCRICAO < ?",
                                       markWord, markWord.chopped(1) + "P"})) {
        // "NOTA EM CURSO station|E|123": the station's name may hold anything.
        const QString text = mark.trimmed("DESCRICAO");
        if (!text.startsWith(heldNoteMark))
            continue;
        held.notes.insert({text.section('|', -2, -2), leadingInteger(text.section('|', -1))});
        held.documents.insert(mark.integer("OID"));
    }
    return held;
}

/// Each management movement drawn since the opening spreads its whole value over its facts, and each fact has its
/// movement and the path of its accounts.
void checkAllocations(Report& report, Oid firstNewOid)
{
    for (const Row& movement :
         report.store.rows({"select m.NUMERO, m.VALOR, (select sum(f.VALOR) from FATOGERENCIAL f"
                            " where f.RMOVIMENTOGERENCIAL = m.OID) as FACTS from MOVIMENTOGERENCIAL m where m.OID >= ?",
                            firstNewOid}))
        report.expectEqual("management movement " + movement["NUMERO"].describe() + ", facts", movement.number("FACTS"),
                           movement.number("VALOR"));
    report.expectNone("management fact without its movement",
                      {"select f.OID from FATOGERENCIAL f where f.OID >= ? and not exists"
                       " (select m.OID from MOVIMENTOGERENCIAL m where m.OID = f.RMOVIMENTOGERENCIAL)",
                       firstNewOid});
    report.expectNone("management fact without its accounts",
                      {"select f.OID from FATOGERENCIAL f where f.OID >= ? and not exists"
                       " (select p.OID from FILTRODERATEIO p where p.RFATOGERENCIAL = f.OID)",
                       firstNewOid});
}

/// Every requisition line drawn since the opening has its requisition, and whatever serves it is an item of a note, or
/// of one that a desk holds.
void checkRequisitions(Report& report, const HeldNotes& held, Oid firstNewOid, std::int64_t lastNumOrd)
{
    report.expectNone("requisition line without its requisition",
                      {"select d.OID from DETALHEREQUISICAO d where d.OID >= ? and not exists"
                       " (select r.OID from REQUISICAO r where r.OID = d.RREQUISICAO)",
                       firstNewOid});
    for (const Row& served :
         report.store.rows({"select distinct KVNUMORD from ATENDEREQUISICAO where KVNUMORD > ?", lastNumOrd}))
        if (!held.holds("E", served.integer("KVNUMORD")) &&
            report.store.value({"select count(*) from NFENTRACAD where NUMORD = ?", served["KVNUMORD"]}).integer() == 0)
            report.add("requisition served by no note: " + served["KVNUMORD"].describe());
}

/// Every note written since the opening is posted, or named by the desk that holds it. Two kinds wait by design and
/// are no desk's: a transfer's entry while its goods are on their way, which has the internal number of its exit, and
/// an other exit written without a number, which moves nothing until it is numbered.
void checkUnpostedNotes(Report& report, const HeldNotes& held, std::int64_t lastNumOrd)
{
    for (const auto& [side, header, lines] :
         {std::tuple{"E", "NFENTRACAD", "ITNFENTCAD"}, std::tuple{"S", "NFSAIDACAD", "ITNFSAICAD"}}) {
        const Cursor unposted = report.store.rows(
            {QString{"select n.NUMORD, n.NUMNOTA, (select count(*) from %2 i where i.NUMORD = n.NUMORD and"
                     " i.ATUAITEM = 1) as MOVING, (select count(*) from NFSAIDACAD o where o.NUMORD = n.NUMORD and"
                     " o.FILIAL = n.FILTRANSF and o.FILTRANSF = n.FILIAL) as TRANSFERS from %1 n where n.NUMORD > ?"
                     " and coalesce(n.ATUALIZ, 0) <> 1"}
                 .arg(header, lines),
             lastNumOrd});
        for (const Row& note : unposted) {
            const bool inTransit = side == QString{"E"} && note.integer("TRANSFERS") > 0;
            const bool awaitsItsNumber =
                side == QString{"S"} && note.trimmed("NUMNOTA").isEmpty() && note.integer("MOVING") == 0;
            if (!inTransit && !awaitsItsNumber && !held.holds(side, note.integer("NUMORD")))
                report.add(QString{"note %1 of %2 is not posted, and no desk holds it"}.arg(note["NUMORD"].describe(),
                                                                                            header));
        }
    }
}

/// What the back office keeps of a note drawn since the opening, its origin document and on an entry its cost
/// components, belongs to a note on file, or to one that a desk holds.
void checkRemainsOfNotes(Report& report, const HeldNotes& held, Oid firstNewOid, std::int64_t lastNumOrd)
{
    // All by their keys: a store's years of notes cost nothing here.
    std::set<Oid> documentsOfNotes;
    // A sale's invoices have their sales record's document.
    for (const QString header : {"NFENTRACAD", "NFSAIDACAD", "VENDASSCAD"})
        for (const Row& note :
             report.store.rows({"select OIDDOCDEORIGEM from " + header + " where NUMORD > ?", lastNumOrd}))
            documentsOfNotes.insert(note.integer("OIDDOCDEORIGEM"));
    // The categories of the origin documents of entry and exit notes. A document drawn by a desk's block before the
    // opening may belong to an earlier note.
    constexpr std::array noteDocuments{Oid{2472}, Oid{2473}};
    for (const Row& document :
         report.store.rows({"select RITEM, RCATEGORIA from CLASSIFICACAO where RITEM >= ?", firstNewOid}))
        if (const Oid oid = document.integer("RITEM");
            std::ranges::find(noteDocuments, document.integer("RCATEGORIA")) != noteDocuments.end() &&
            !documentsOfNotes.contains(oid) && !held.documents.contains(oid) &&
            report.store
                    .value({"select count(*) from (select NUMORD from NFSAIDACAD where OIDDOCDEORIGEM = ? union all"
                            " select NUMORD from VENDASSCAD where OIDDOCDEORIGEM = ? union all select NUMORD from"
                            " NFENTRACAD where OIDDOCDEORIGEM = ?) earlier",
                            oid, oid, oid})
                    .integer() == 0)
            report.add("origin document of no note: " + document["RITEM"].describe());

    // A price survey's components name no note.
    for (const Row& costed :
         report.store.rows({"select distinct KVNUMORD from COMPOSICAO where OID >= ? and KVNUMORD > ? and"
                            " KVNUMORD <> 7",
                            firstNewOid, lastNumOrd}))
        if (!held.holds("E", costed.integer("KVNUMORD")) &&
            report.store.value({"select count(*) from NFENTRACAD where NUMORD = ?", costed["KVNUMORD"]}).integer() == 0)
            report.add("cost components of no note: " + costed["KVNUMORD"].describe());
}

/// Every line of a note written since the opening has its header. A sale is not one transaction: one that stopped
/// stays as far as it got, its progress code says so, and its invoice may hold the lines written after its header
/// failed, so exit lines are checked only when no sale is unfinished.
void checkNoteLines(Report& report, std::int64_t lastNumOrd, bool salesUnfinished)
{
    std::vector<std::pair<const char*, const char*>> notes{{"ITNFENTCAD", "NFENTRACAD"}};
    if (!salesUnfinished)
        notes.emplace_back("ITNFSAICAD", "NFSAIDACAD");
    for (const auto& [lines, header] : notes)
        report.expectNone(QString{"line without its note in "} + lines,
                          {QString{"select i.NUMORD from %1 i where i.NUMORD > ? and not exists"
                                   " (select n.NUMORD from %2 n where n.NUMORD = i.NUMORD)"}
                               .arg(lines, header),
                           lastNumOrd});
}

/// Goods brought back from a service are only ever on a posted note: a note is not kept before it is posted, and a
/// desk that dies while it types one leaves nothing of it.
void checkReturns(Report& report, std::int64_t lastNumOrd)
{
    for (const auto& [lines, header, link] : {std::tuple{"ITNFSAICAD", "NFSAIDACAD", "NUMORDENTRADA"},
                                              std::tuple{"ITNFENTCAD", "NFENTRACAD", "NUMORDSAIDA"}})
        report.expectNone(QString{"goods brought back on an unposted note in "} + header,
                          {QString{"select n.NUMORD from %2 n where n.NUMORD > ? and (n.ATUALIZ is null or"
                                   " n.ATUALIZ <> 1) and exists (select i.NUMORD from %1 i where"
                                   " i.NUMORD = n.NUMORD and i.%3 <> 0)"}
                               .arg(lines, header, link),
                           lastNumOrd});
}

void checkItems(Report& report, const QString& name, const Record& header)
{
    const Cursor items = report.store.rows({"select * from ITNFSAICAD where NUMORD = ?", header["NUMORD"]});
    if (items.isEmpty())
        report.add(name + " has no items");

    Decimal goods;
    for (const Row& item : items)
        goods += (item.number("PRECO") * item.number("QUANT")).rounded(2) -
                 (item.number("DESCUNIT") * item.number("QUANT")).rounded(2);
    report.expectEqual(name + ", total", header.number("VALCONTAB"),
                       goods + header.number("VALFRETE") + header.number("VALIPI") - header.number("DESCONTO"));
}

void checkBuckets(Report& report, const QString& name, const Cursor& header)
{
    report.expectEqual(name + ", ICMS buckets",
                       sumOfSlots(header, "BASEICM") + header.number("VALSEMICM") + header.number("OUTRICM") +
                           header.number("VALTRIBDIF"),
                       header.number("VALCONTAB"));
    for (const QString slot : icmsSlots)
        report.expectEqual(name + ", VALICM" + slot, header.number("VALICM" + slot),
                           (header.number("BASEICM" + slot) * header.number("ALQICM" + slot) / 100).rounded(2));
}

void checkBook(Report& report, const QString& name, const Cursor& header)
{
    const Cursor book = report.store.rows({"select * from CFOSAIDCAD where NUMORD = ?", header["NUMORD"]});
    for (const QString column : {"BASEICM", "VALICM"})
        report.expectEqual(name + ", fiscal book, " + column, sumOfSlots(book, column), sumOfSlots(header, column));
    for (const QString column : {"VALSEMICM", "OUTRICM", "VALTRIBDIF", "VALIPI"})
        report.expectEqual(name + ", fiscal book, " + column, sumOf(book, column), header.number(column));
}

void checkInvoice(Report& report, const Value& numOrd)
{
    const Cursor header = report.store.rows({"select * from NFSAIDACAD where NUMORD = ?", numOrd});
    const QString name = "invoice " + header.trimmed("NUMNOTA");
    checkItems(report, name, header);
    checkBuckets(report, name, header);
    checkBook(report, name, header);
    if (header.integer("FLAGEMIT") != 1)
        report.add(name + " was not issued");
    if (report.store.value({"select count(*) from COMPLNFFAT where NUMORD = ?", numOrd}) != 1)
        report.add(name + " has no complement");
}

void checkSale(Report& report, const Record& sale)
{
    Store& store = report.store;
    const QString name = "sale " + sale["NUMORD"].describe();
    const Cursor invoices =
        store.rows({"select NUMORD, VALCONTAB, VALIPI, TPO from NFSAIDACAD where NORDVEN = ?", sale["NUMORD"]});
    for (const Row& invoice : invoices)
        checkInvoice(report, invoice["NUMORD"]);
    report.expectEqual(name + ", invoices", sumOf(invoices, "VALCONTAB") - sumOf(invoices, "VALIPI"),
                       sale.number("TOTVEN"));

    if (const bool isTransfer = beginsWith(invoices.text("TPO"), "9"); isTransfer)
        return;
    const Value cash = store.value({"select sum(VALLANC) from LANCHECCXA where NUMORD = ?", sale["NUMORD"]});
    const Value titles =
        store.value({"select sum(VALORNAMOEDA1) from CONTAARECEBER_R where RDOCDEORIGEM = ?", sale["OIDDOCDEORIGEM"]});
    report.expectEqual(name + ", cash entries and titles", cash.number() + titles.number(), sale.number("TOTVEN"));
}

/// Reads a print of the demo's layout. One that was cut short may lack its last items and its total.
void checkPrint(Report& report, const QString& page)
{
    static const QRegularExpression numberAndSeries{R"(Nº +(\d{6})\n.*Série *(\S*))"};
    static const QRegularExpression itemLine{R"(^ (\d{5}) \S)", QRegularExpression::MultilineOption};
    static const QRegularExpression total{R"(TOTAL DA NOTA\n.* ([\d.]+,\d\d)\n)"};

    const QRegularExpressionMatch named = numberAndSeries.match(page);
    if (!named.hasMatch() && !page.contains(itemLine))
        return;
    const QString name = "printed invoice " + named.captured(1);
    const Cursor header = report.store.rows({"select NUMORD, VALCONTAB from NFSAIDACAD where NUMNOTA = ? and SERIE = ?",
                                             named.captured(1), named.captured(2)});
    if (header.isEmpty())
        return report.add(name + " is not stored");

    Cursor items = report.store.rows({"select CODPRO from ITNFSAICAD where NUMORD = ?", header["NUMORD"]});
    for (const QRegularExpressionMatch& line : itemLine.globalMatch(page)) {
        if (items.locate("CODPRO", line.captured(1)))
            items.markDeleted();
        else
            report.add(name + " has an item that is not stored: " + line.captured(1));
    }
    const QString printedTotal = total.match(page).captured(1);
    if (!printedTotal.isEmpty() && printedTotal != formatPicture(header["VALCONTAB"], "999,999,999.99", ',').trimmed())
        report.add(name + " has a total that is not stored: " + printedTotal);
}

/// Whether a job or a label file ends as every one that the system writes ends: with a line end or a form feed, or
/// with a label printer's print command. One cut short ends inside a line, a field or a command.
bool endsWhole(const QByteArray& output)
{
    static const QRegularExpression printCommand{R"((^|[\r\n])(P\d+|E)\r?\n?$)"};
    return output.endsWith('\n') || output.endsWith('\r') || output.endsWith('\f') ||
           QString::fromLatin1(output.right(8)).contains(printCommand);
}

/// No spool printer keeps a job that a program began and never published, and each job and label file is whole.
void checkOutputFiles(Report& report, const QString& folder)
{
    const QDir spool{spoolFolder(folder, {})};
    for (const QString& printer : spool.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir jobs{spool.filePath(printer)};
        for (const QString& left : jobs.entryList({".job-*"}, QDir::Files | QDir::Hidden, QDir::Name))
            report.add("unfinished print job left at " + printer + ": " + left);
        for (const QString& name : jobs.entryList({"*.prn"}, QDir::Files, QDir::Name)) {
            QFile job{jobs.filePath(name)};
            if (!job.open(QFile::ReadOnly) || !endsWhole(job.readAll()))
                report.add("print job cut short at " + printer + ": " + name);
        }
    }
    for (const QString name : {"ArqEtiq.tmp", "EtqArgox.tmp"}) {
        QFile labels{QDir{folder}.filePath(name)};
        if (labels.exists() && (!labels.open(QFile::ReadOnly) || !endsWhole(labels.readAll())))
            report.add("label file cut short: " + name);
        // A label file is written under a name of its own beside it, which takes the file's name once whole.
        for (const QString& left : QDir{folder}.entryList({name + ".*"}, QDir::Files | QDir::Hidden, QDir::Name))
            report.add("unfinished label file left: " + left);
    }
}

std::int64_t lastNumOrdOf(Store& store)
{
    return store
        .value("select max(NUMORD) from (select NUMORD from VENDASSCAD union all select NUMORD from NFSAIDACAD"
               " union all select NUMORD from NFENTRACAD union all select NUMORD from ITNFSAICAD"
               " union all select NUMORD from ITNFENTCAD) taken")
        .integer();
}

Oid firstNewOidOf(Store& store)
{
    constexpr int desksWithABlock = 16;
    const Cursor control = store.rows("select ULTIMO, DELTA from CONTROLAOID");
    return std::max<Oid>(100'001, control.integer("ULTIMO") - desksWithABlock * control.integer("DELTA") + 1);
}

} // namespace

struct Audit::Opening {
    LedgerOpening ledger;
};

Audit::Audit(Store& store, std::optional<QStringList> products)
    : store_{store}, products_{std::move(products)}, lastNumOrd_{lastNumOrdOf(store)}, firstNewOid_{firstNewOidOf(
                                                                                           store)},
      printedBefore_{store.printJobs(invoicePrinter).size()}, opening_{std::make_shared<Opening>(
                                                                  openLedger(store, products_))}
{
}

std::vector<std::string> Audit::findings() const
{
    Report report{store_};
    checkNumbers(report, firstNewOid_, lastNumOrd_);
    checkNoteLines(report, lastNumOrd_, unfinishedSales() > 0);
    checkReturns(report, lastNumOrd_);
    const HeldNotes held = heldNotesOf(store_);
    checkUnpostedNotes(report, held, lastNumOrd_);
    checkRemainsOfNotes(report, held, firstNewOid_, lastNumOrd_);
    checkAllocations(report, firstNewOid_);
    checkRequisitions(report, held, firstNewOid_, lastNumOrd_);
    for (const Row& sale : store_.rows({"select * from VENDASSCAD where NUMORD > ? and SITUACAO = '5'", lastNumOrd_}))
        checkSale(report, sale);
    const bool salesToo = completeSales() + unfinishedSales() > 0;
    if (unfinishedSales() == 0)
        checkLedger(report, opening_->ledger, products_, lastNumOrd_, salesToo);
    checkLotReservations(report, products_);
    for (const QString& page : store_.printJobs(invoicePrinter).mid(printedBefore_))
        checkPrint(report, page);
    checkOutputFiles(report, store_.folder());
    return report.lines;
}

int Audit::completeSales() const
{
    return store_.value({"select count(*) from VENDASSCAD where NUMORD > ? and SITUACAO = '5'", lastNumOrd_})
        .number()
        .toInt();
}

int Audit::unfinishedSales() const
{
    return store_.value({"select count(*) from VENDASSCAD where NUMORD > ? and SITUACAO <> '5'", lastNumOrd_})
        .number()
        .toInt();
}

} // namespace korvel::test
