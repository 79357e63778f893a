/*
 * Turns the exit invoice of a transfer between branches into the entry invoice of the branch that
 * receives the goods. `entryOf` first settles what differs on the receiving side: the operation
 * type, the CFOPs and whether the goods are posted. The writers then insert the header, the items
 * and the book rows, copying the remaining columns from the exit. All of these rows carry the
 * exit's `NUMORD`, which ties them together and lets `awaitLabels` find the header again.
 */
#include "sales/transfers/transfer_entry.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// Attributes of an operation type.
constexpr Oid cfopAttribute{15890}, substitutionCfopAttribute{16593}, answeringEntryAttribute{19394};

// The columns that an entry takes over from its exit as they are.
constexpr auto icmsColumns = "BASEICM BASEICM2 BASEICM3 BASEICM4 BASEICM5 ALQICM ALQICM2 ALQICM3 ALQICM4 ALQICM5"
                             " VALICM VALICM2 VALICM3 VALICM4 VALICM5 OUTRICM VALSEMICM";
constexpr auto ipiColumns = "BASEIPI VALIPI OUTRIPI VALSEMIPI";
constexpr auto headerColumns = "NUMORD SERIE DTEMIS VALCONTAB VALFRETE VALENTRAD DESCONTO CXA FLU CTB INTEGRADO EST LIF"
                               " LOCALPORTA CONTA";
constexpr auto itemColumns = "NUMORD ITEM NUMNOTA SERIE CODPRO DV QUANT UNIDADE PRECO ALIQICMS BASEICMS ATUCUSTO"
                             " CODINTERNO CM CT CF";
constexpr auto bookColumns = "NUMORD NUMNOTA SERIE CODNATOP ALIQIPI BASESTRIB VALSUBSTRI";

/// The first digits of a CFOP within the state, between states and abroad.
struct CfopDigits {
    QChar sameState, otherState, abroad;
};
// The two sets answer each other: an exit under 5 is an entry under 1, one under 6 an entry under
// 2.
constexpr CfopDigits exitDigits{u'5', u'6', u'7'}, entryDigits{u'1', u'2', u'3'};

/// How the receiving branch books the goods.
struct Entry {
    QString tpo;
    QString cfop;
    // Equals `cfop` when the entry's type has none of its own, so the writers need not test for an
    // empty one.
    QString substitutionCfop;
    /// What marks the exit's book row of goods under tax substitution.
    QString exitSubstitutionCfop;
    /// `ATUALIZ` and `ATUAITEM`: 0 while the goods are in transit.
    int posted;
};

// Adds to the values given the columns of the lists, under the same name in source and target. The
// names are split at each single blank, so a doubled blank, or one missing where two literals
// join, would give a wrong column name.
ColumnValues withCopies(ColumnValues values, const Record& source, std::initializer_list<const char*> columnLists)
{
    for (const QString list : columnLists)
        for (const QString& column : list.split(' '))
            values.push_back({column, source[column]});
    return values;
}

/// Empty when the type has no such CFOP.
QString cfopOf(Workstation& ws, Oid type, Oid attribute, const CfopDigits& digits, const TransferEntry& transfer)
{
    const QString cfop = fObterValorTpo(ws, type, attribute).left(4);
    // A code for abroad is kept as it stands, whatever the two states are. The check for an empty
    // one also protects `front` and `sliced`.
    if (cfop.isEmpty() || cfop.front() == digits.abroad)
        return cfop;
    // The type may hold either form, as only the first digit is replaced: with the entry digits,
    // "1152" stays "1152" within one state and becomes "2152" between two.
    return (sameText(transfer.mEstado, transfer.mEstFil) ? digits.sameState : digits.otherState) + cfop.sliced(1);
}

bool holdsTransfersInTransit(Workstation& ws, const QString& branchCode)
{
    // The parameter is that of the branch with this code, which `entryOf` gives as the receiving
    // one.
    const Oid branch =
        queryOnce(ws, ws.nhHv, {"select OID from FILIALCAD where FILIAL = ?", branchCode}).integer("OID");
    return fObterValorParametro(ws, "PRODUTO_EM_TRANSITO", branch) == "S";
}

Entry entryOf(Workstation& ws, const Record& invoice, const TransferEntry& transfer)
{
    Cursor& tipoper = operationType(ws, invoice.text("TPO"));
    // The cursor of operation types is shared, and `locate` below moves it; this puts it back on
    // its row at the end.
    const KeepRow keep{tipoper};
    // Must be read before the cursor moves. The exit's type names, in an attribute, the type that
    // answers it on entry.
    const Oid exitType = tipoper.integer("OID");
    const Oid entryType = leadingInteger(fObterValorTpo(ws, exitType, answeringEntryAttribute));
    tipoper.locate("OID", entryType);

    const QString cfop = cfopOf(ws, entryType, cfopAttribute, entryDigits, transfer);
    const QString substitutionCfop = cfopOf(ws, entryType, substitutionCfopAttribute, entryDigits, transfer);
    // A sale via transfer is posted at once, even when the receiving branch holds goods in
    // transit. Otherwise the caller's flag is enough, and the branch's parameter is asked only
    // without it.
    const bool inTransit =
        !transfer.saleViaTransfer && (transfer.inTransit || holdsTransfersInTransit(ws, invoice.text("FILTRANSF")));
    // The cursor still stands on the entry's type here, so `TPO` is the entry's. The exit's CFOP
    // uses the exit's type and digits, because it is compared with rows of the exit's book.
    return {.tpo = tipoper.text("TPO"),
            .cfop = cfop,
            .substitutionCfop = substitutionCfop.isEmpty() ? cfop : substitutionCfop,
            .exitSubstitutionCfop = cfopOf(ws, exitType, substitutionCfopAttribute, exitDigits, transfer),
            .posted = inTransit ? 0 : 1};
}

// The branches change places: the exit's `FILTRANSF` becomes the entry's `FILIAL`, and the other
// way round, while the exit's customer becomes the supplier. The goods count as arrived on the day
// of issue. `VALIPI` and `VALICM4` are written twice, under their own names and as `VRIPI` and
// `VALCICM4`.
void writeHeader(Workstation& ws, const Record& invoice, const Entry& entry, const QString& issuingState)
{
    insert(ws, "NFENTRACAD",
           withCopies({{"NUMNOTA", invoice.trimmed("NUMNOTA")},
                       {"CODFOR", invoice["CODCLIE"]},
                       {"FILIAL", invoice.trimmed("FILTRANSF")},
                       {"FILTRANSF", invoice["FILIAL"]},
                       {"DTCHEG", invoice["DTEMIS"]},
                       {"ESPDOC", "NF"},
                       {"ESTADO", issuingState},
                       {"CFO", entry.cfop},
                       {"TPO", entry.tpo},
                       {"TIPONF", "13"},
                       {"MODELONF", "03"},
                       {"ATUALIZ", entry.posted},
                       {"FLAGATUA", 0},
                       {"VRIPI", invoice["VALIPI"]},
                       {"VALCICM4", invoice["VALICM4"]}},
                      invoice, {headerColumns, icmsColumns, ipiColumns}));
}

// Decided by the item's `CM`. One that is not in the table counts as not under substitution, and
// its item gets the ordinary CFOP.
bool isUnderSubstitution(Workstation& ws, const Record& item)
{
    Cursor& tabmens = legacyTable(ws, "tabmens.cad");
    return tabmens.locate("CM", item["CM"]) && tabmens.is("USOMENS", "A");
}

void writeItem(Workstation& ws, const Record& invoice, const Record& item, const Entry& entry)
{
    // Kept with all its decimals, since the IPI is worked out on it and not on `PRECOTOTAL`: 1 at
    // 10.067 with 15% gives 1.51005 before `TRUNCA`, where 10.06 would give 1.509.
    const Decimal value = item.number("QUANT") * item.number("PRECO");
    insert(ws, "ITNFENTCAD",
           withCopies({{"PRECOTOTAL", TRUNCA(value, 2)},
                       {"VALORIPI", TRUNCA(value * item.number("ALIQIPI") / 100, 2)},
                       {"DTCHEG", item["DTEMIS"]},
                       {"FILIAL", invoice.trimmed("FILTRANSF")},
                       {"CFO", isUnderSubstitution(ws, item) ? entry.substitutionCfop : entry.cfop},
                       {"ATUAITEM", entry.posted},
                       {"EMISETIQ", "0"}},
                      item, {itemColumns}));
}

// Book rows have no `CM` to go by, so the CFOP of the exit's row decides: if "5409" is the exit's
// CFOP for substitution, the row with it gets the entry's, perhaps "1409", and the others the
// ordinary one.
void writeBookRow(Workstation& ws, const Record& row, const Entry& entry)
{
    insert(ws, "CFOENTRCAD",
           withCopies({{"CODFOR", row["CODCLIE"]},
                       {"CFO", row.is("CFO", entry.exitSubstitutionCfop) ? entry.substitutionCfop : entry.cfop}},
                      row, {bookColumns, icmsColumns, ipiColumns}));
}

bool needsLabels(Workstation& ws, const Record& item)
{
    const QString code = item.trimmed("CODPRO");
    // These codes never need labels, so the product is not even looked up.
    if (code.startsWith('T') || code == "00000" || code == "99999")
        return false;
    return query(ws, ws.nhEmpresa, {"select EMISETIQ from PRODUTOCAD where CODPRO = ?", code}).number("EMISETIQ") > 0;
}

void awaitLabels(Workstation& ws, std::int64_t numOrd, const Cursor& items)
{
    constexpr auto awaitingLabels = "2", awaitingCheck = "3";
    // One item that needs labels is enough, and the search stops there. An invoice without items
    // goes straight to awaiting the check.
    const bool any = std::ranges::any_of(items, [&](const Row& item) { return needsLabels(ws, item); });
    update(ws, "NFENTRACAD", {{"SITLOTE", any ? awaitingLabels : awaitingCheck}}, {"NUMORD = ?", numOrd});
}

} // namespace

void GerarNotaEntrada(Workstation& ws, std::int64_t numOrd, const TransferEntry& transfer)
{
    const Frame frame{ws, "GerarNotaEntrada"};
    const ReadOnce readOnce{ws};
    const Cursor invoice = query(ws, ws.nhEmpresa, {"select * from NFSAIDACAD where NUMORD = ?", numOrd});
    // Without an exit invoice nothing is written, and the caller is not told.
    if (invoice.isEmpty())
        return;

    const Entry entry = entryOf(ws, invoice, transfer);
    writeHeader(ws, invoice, entry, transfer.mEstFil);

    const Cursor items = query(ws, ws.nhEmpresa, {"select * from ITNFSAICAD where NUMORD = ? order by ITEM", numOrd});
    for (const Row& item : items)
        writeItem(ws, invoice, item, entry);
    // Must follow `writeHeader`, whose row it updates. Without `labels`, `SITLOTE` is not set here
    // at all.
    if (transfer.labels)
        awaitLabels(ws, numOrd, items);

    const Cursor book = query(ws, ws.nhEmpresa, {"select * from CFOSAIDCAD where NUMORD = ?", numOrd});
    for (const Row& row : book)
        writeBookRow(ws, row, entry);
}

} // namespace korvel
