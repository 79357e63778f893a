/*
 * Fills `arqinteg` with a customer's paid and open receivables and returns their totals. Both
 * lists start from the query text of `receivables` and share the columns written by
 * `appendDocument`. Related data, such as occurrences, invoices and charge rules, is fetched for
 * many titles together and then matched to the rows by OID. Details of the open rows can be put
 * off: `Buscar_Documentos_Em_aberto` stores the OIDs they depend on, and `completeOpenDocuments`
 * picks them up from the cursor later.
 */
#include "credit/position/document_lists.h"

#include "credit/batches.h"
#include "credit/titles/acts.h"
#include "credit/titles/charges.h"
#include "datalayer/sql/sql.h"

#include <algorithm>

namespace korvel {
namespace {

/// `CONTAARECEBER.SITUACAOPROTESTO`
constexpr int atNotary = 1, protested = 2;

/// A query for the receivables `r` of positive value that are in a situation and meet the condition, with
/// the names of their type and bearer. The caller adds further joins and the order.
Statement receivables(const QString& moreColumns, Oid situation, const Statement& condition)
{
    // The condition names its columns without a prefix, so it goes inside a subquery on one table,
    // where the joined tables can't make them ambiguous. Its values follow the situation's, in the
    // order of the placeholders. The text ends with joins, so a caller can add more joins before
    // its `where`.
    Statement search{"select r.OID, r.CODIGO, r.NOME, r.VALORNAMOEDA1, r.CREDITOACUMULADO, r.VENCIMENTO,"
                     " t.NOME as TIPO, b.NOME as PORTADOR, " +
                         moreColumns +
                         " from (select * from CONTAARECEBER_R where RSITUACAO = ? and VALORNAMOEDA1 > 0 and (",
                     situation};
    search += condition;
    search += ")) r left join ITEM t on t.OID = r.RTIPO left join ITEM b on b.OID = r.RPORTADOR";
    return search;
}

Decimal openBalance(const Record& receivable)
{
    return receivable.number("VALORNAMOEDA1") - receivable.number("CREDITOACUMULADO");
}

/// Adds a row with what both lists show of a receivable.
void appendDocument(Cursor& list, const Record& receivable, Date lateUntil)
{
    // Delay runs from the due date to `lateUntil`, which is the payment date for a paid row and
    // the processing date for an open one. Due on the 10th and paid on the 15th gives 5; paid on
    // the 8th gives 0, not -2.
    list.append({{"numdup", receivable["CODIGO"]},
                 {"historico", receivable["NOME"]},
                 {"descr", receivable["TIPO"]},
                 {"localporta", receivable["PORTADOR"]},
                 {"dtvenc", receivable.date("VENCIMENTO")},
                 {"atraso", std::max(lateUntil - receivable.date("VENCIMENTO"), 0)}});
}

// Repeats are kept: a receivable with three payment rows appears three times.
std::vector<Oid> referencesIn(const Cursor& rows, const char* column)
{
    std::vector<Oid> references;
    for (const Row& row : rows)
        references.push_back(row.integer(column));
    return references;
}

/// The name of each receivable's latest collection occurrence.
std::map<Oid, QString> latestOccurrences(Workstation& ws, std::span<const Oid> titles)
{
    std::map<Oid, QString> names;
    for (const ValueList& batch : inBatches(titles)) {
        const Cursor events =
            query(ws, ws.nhHv,
                  {"select a.RITEM, o.NOME from AGENDAMENTO a left join OCORRENCIACOBRANCA_R o on o.OID = a.ROCORRENCIA"
                   " where a.RITEM in (?) order by a.DATA desc, a.OID desc",
                   batch});
        // Rows come newest first and `try_emplace` keeps the first name for a title, so older
        // occurrences are ignored. A title without occurrences gets no entry.
        for (const Row& event : events)
            names.try_emplace(event.integer("RITEM"), event.trimmed("NOME"));
    }
    return names;
}

// The paid list

Cursor standingPayments(Workstation& ws, const Statement& condition)
{
    // Gives a row per payment, so a receivable's own columns repeat when it has several. The final
    // `p.OID` fixes the order of payments within a receivable.
    Statement search =
        receivables("r.PAGAMENTO, p.RTIPO as TIPOPAGO, p.VALOR, k.RSUPER as FAMILIA", oid::titleSettled, condition);
    search += {" join ACAOFINANCEIRA a on a.RCONTA = r.OID"
               " join ATOFINANCEIRO f on f.OID = a.RATOFINANCEIRO"
               " join PAGAMENTO p on p.RACAOFINANCEIRA = a.OID"
               " left join CATEGORIA k on k.OID = p.RTIPO"
               " where p.RSITUACAO = ? and f.RTIPO in (?, ?) and f.RESTORNO = ? order by r.PAGAMENTO, r.OID, p.OID",
               oid::paymentMade, oid::actSettlement, oid::actOtherSettlement, oid::none};
    return query(ws, ws.nhHv, search);
}

/// What was paid with a receivable besides its principal.
struct Extras {
    Decimal credit;
    Decimal charges;
    Decimal discounts;
};

/// Where a payment counts; null for one of principal.
Decimal Extras::*extraKindOf(const Record& payment)
{
    // The partial payment type is tested before the family, so it counts as credit whatever family
    // it belongs to.
    if (payment.integer("TIPOPAGO") == oid::paymentPartial)
        return &Extras::credit;
    switch (payment.integer("FAMILIA")) {
    case oid::chargeTypes: return &Extras::charges;
    case oid::discountTypes: return &Extras::discounts;
    // Null means principal, and `Buscar_Documentos_Quitados` relies on it to tell which payments
    // become rows of the list.
    default: return nullptr;
    }
}

// The open list

struct SaleNote {
    Date issued;
    QString seller;
    std::int64_t order;
};

/// The first invoice of each origin document: that of its checkout sale or, without a sale, its own.
std::map<Oid, SaleNote> saleNotesOf(Workstation& ws, std::span<const Oid> documents)
{
    std::map<Oid, SaleNote> notes;
    // Keeps the first note read for a document. The order of the searches and their `order by`
    // therefore decide which invoice wins.
    const auto read = [&](const Statement& search) {
        for (const Row& note : query(ws, ws.nhEmpresa, search))
            notes.try_emplace(note.integer("OIDDOCDEORIGEM"),
                              SaleNote{note.date("DTEMIS"), note.trimmed("NOME"), note.integer("NUMPED")});
    };
    for (const ValueList& batch : inBatches(documents)) {
        // Sales must be read before direct invoices, so that a sale's entry stands. The left join
        // lets a sale without an invoice take the entry too, with no invoice data.
        read({"select v.OIDDOCDEORIGEM, n.DTEMIS, n.NUMPED, s.NOME from VENDASSCAD v"
              " left join NFSAIDACAD n on n.NORDVEN = v.NUMORD left join VENDEDOCAD s on s.CODVEND = n.CODVEND"
              " where v.OIDDOCDEORIGEM in (?) order by v.NUMORD, n.NUMORD",
              batch});
        read({"select n.OIDDOCDEORIGEM, n.DTEMIS, n.NUMPED, s.NOME from NFSAIDACAD n"
              " left join VENDEDOCAD s on s.CODVEND = n.CODVEND where n.OIDDOCDEORIGEM in (?) order by n.NUMORD",
              batch});
    }
    return notes;
}

// Takes row numbers and leaves other rows alone. The OIDs are collected first so that the lookups
// run in batches instead of once per row.
void addDetails(Workstation& ws, Cursor& list, const std::vector<int>& rows)
{
    std::vector<Oid> titles;
    std::vector<Oid> documents;
    for (const int row : rows) {
        titles.push_back(list.row(row).integer("oidctreceber"));
        documents.push_back(list.row(row).integer("rdocdeorigem"));
    }
    std::map<Oid, QString> occurrences = latestOccurrences(ws, titles);
    const std::map<Oid, SaleNote> notes = saleNotesOf(ws, documents);

    for (const int row : rows) {
        // `operator[]` yields an empty text for a title without occurrences, which is why this map
        // isn't const.
        list.setAt(row, "sitcob", occurrences[list.row(row).integer("oidctreceber")]);
        const auto found = notes.find(list.row(row).integer("rdocdeorigem"));
        // Without a sale or an invoice, the date, seller and order of the row stay as they were.
        if (found == notes.end())
            continue;
        const SaleNote& note = found->second;
        list.setAt(row, "dtemis", note.issued);
        list.setAt(row, "vendedor", note.seller);
        if (isSet(note.order))
            list.setAt(row, "numped", note.order);
    }
}

// Works from the rows' stored amounts, so the totals are the same whether or not the details are
// filled in. A title of 1000 with 200 of credit adds 800. Discounts don't lower either total.
OpenTotals totalsOf(const Cursor& list, const std::vector<int>& rows)
{
    OpenTotals totals;
    for (const int number : rows) {
        const Row row = list.row(number);
        totals.mValDupl += row.number("vlrdoc") - row.number("credexist");
        totals.mJurosRec += row.number("juros");
    }
    return totals;
}

// `blockByTitles` compares these same texts, so a change here must go through the shared
// constants. Other situations give an empty text.
const char* protestText(std::int64_t situation)
{
    return situation == atNotary ? atNotaryText : situation == protested ? protestedText : "";
}

// A title of 1000 with 200 of credit has a balance of 800, on which charges and discounts are
// worked out. With charges of 16 and a discount of 10, `vlrtot` is 806.
void appendOpenDocument(Cursor& list, const Record& title, std::span<const ChargeRule> rules, Date today)
{
    const Decimal balance = openBalance(title);
    const ChargesDue due = chargesDue(rules, balance, today, title.date("VENCIMENTO"));
    appendDocument(list, title, today);
    // Fills in the row that `appendDocument` has just added. `situacao` isn't set, and that is
    // what makes `isOpenDocument` count the row as open.
    list.set({{"codclie", title.trimmed("CLIENTE")},
              {"valordup", balance},
              {"situacaoprotesto", protestText(title.integer("SITUACAOPROTESTO"))},
              {"tpo", title["RTPO"]},
              {"oidtipodoc", title["RTIPO"]},
              {"oidctreceber", title["OID"]},
              {"rdocdeorigem", title["RDOCDEORIGEM"]},
              {"juros", due.charges},
              {"valordesc", due.discounts},
              {"vlrdoc", title["VALORNAMOEDA1"]},
              {"credexist", title["CREDITOACUMULADO"]},
              {"vlrtot", balance + due.charges - due.discounts}});
    // A negative balance is credit in the customer's favour, so it can't be late even when its
    // date has passed.
    if (balance < 0)
        list.set("atraso", 0);
}

} // namespace

// The list functions find the cursor by its name and don't open it, so it has to be open before
// they run. A field they write needs its column here.
Cursor& Criar_Cursor_ArqInteg(Workstation& ws)
{
    const auto amount = [](const char* name) { return Column::number(name, 15, 2); };
    return ws.areas.open("arqinteg", Cursor{Columns{Column::text("numdup", 11),
                                                    Column::text("codclie", 50),
                                                    amount("valordup"),
                                                    Column::date("dtvenc"),
                                                    amount("valordesc"),
                                                    Column::number("txmenjuros", 6, 2),
                                                    Column::text("situacao", 3),
                                                    Column::date("dtsituacao"),
                                                    amount("credexist"),
                                                    amount("valorpago"),
                                                    Column::text("moeda", 2),
                                                    Column::text("descr", 12),
                                                    Column::number("permultas", 6, 2),
                                                    Column::date("desconto"),
                                                    amount("juros"),
                                                    Column::number("atraso", 6),
                                                    amount("vlrdoc"),
                                                    amount("vlrtot"),
                                                    Column::number("numord", 10),
                                                    Column::text("historico", 100),
                                                    Column::date("dtemis"),
                                                    Column::number("numped", 10),
                                                    Column::text("vendedor", 30),
                                                    Column::text("localporta", 50),
                                                    Column::text("sitcob", 100),
                                                    Column::text("situacaoprotesto", 15),
                                                    Column::integer("tpo"),
                                                    Column::integer("oidtipodoc"),
                                                    Column::number("seleciona", 1),
                                                    Column::integer("oidctreceber"),
                                                    Column::integer("rdocdeorigem")}});
}

bool isOpenDocument(const Record& row)
{
    // Tests for the closed codes, so an empty or unknown situation counts as open.
    static const QStringList closed{"PAG", "CAN", "DEV", "LPE", "PEN"};
    return !closed.contains(row.text("situacao"));
}

Statement addressedTo(Oid customer)
{
    return {"RDESTINATARIO = ?", customer};
}

Decimal Buscar_Documentos_Quitados(Workstation& ws, const Statement& condition)
{
    const Frame frame{ws, "Buscar_Documentos_Quitados"};
    const Cursor payments = standingPayments(ws, condition);
    std::map<Oid, QString> occurrences = latestOccurrences(ws, referencesIn(payments, "OID"));
    std::map<Oid, Extras> extrasOf;
    // Extras are summed in a pass of their own, since a charge may come after the principal it
    // belongs to in the payment order.
    for (const Row& payment : payments)
        if (const auto kind = extraKindOf(payment))
            extrasOf[payment.integer("OID")].*kind += payment.number("VALOR");

    Cursor& list = ws.areas["arqinteg"];
    Decimal total;
    for (const Row& payment : payments) {
        // Payments of extras get no row, so a receivable with no payment of principal doesn't
        // appear in the list.
        if (extraKindOf(payment))
            continue;
        // A receivable with several payments of principal shows its extras in the first row only.
        const Extras extras = std::exchange(extrasOf[payment.integer("OID")], {});
        // A receivable of 1000 with charges of 50 and a discount of 20 was paid with 1030. Credit
        // is shown in `credexist` but isn't part of this sum.
        const Decimal paid = payment.number("VALORNAMOEDA1") + extras.charges - extras.discounts;
        appendDocument(list, payment, payment.date("PAGAMENTO"));
        list.set({{"situacao", "PAG"},
                  {"dtsituacao", payment.date("PAGAMENTO")},
                  {"valordup", payment["VALORNAMOEDA1"]},
                  {"vlrdoc", openBalance(payment)},
                  {"credexist", extras.credit},
                  {"juros", extras.charges},
                  {"valordesc", extras.discounts},
                  {"valorpago", paid},
                  {"vlrtot", paid},
                  {"sitcob", occurrences[payment.integer("OID")]}});
        total += paid;
    }
    list.addIndex("numdup", {"numdup"});
    list.setOrder(0);
    list.goTop();
    return total;
}

OpenTotals Buscar_Documentos_Em_aberto(Workstation& ws, const Statement& condition, DocumentDetails details)
{
    const Frame frame{ws, "Buscar_Documentos_Em_aberto"};
    Statement search = receivables("r.RTPO, r.RTIPO, r.RDOCDEORIGEM, r.SITUACAOPROTESTO, c.NOME as CLIENTE",
                                   oid::titleOpen, condition);
    // The added columns above feed `appendOpenDocument`; the OIDs among them are kept in the row
    // for the later lookup of details.
    search += {" left join ITEM c on c.OID = r.RDESTINATARIO where r.SITUACAOPREVISAO = ? order by r.VENCIMENTO, r.OID",
               titleStage::effective};
    const Cursor titles = query(ws, ws.nhHv, search);
    // Rules for the whole list are read together. A title without rules gets an empty vector from
    // `operator[]` below.
    std::map<Oid, std::vector<ChargeRule>> rules = chargeRulesOf(ws, referencesIn(titles, "OID"));

    Cursor& list = ws.areas["arqinteg"];
    std::vector<int> added;
    for (const Row& title : titles) {
        appendOpenDocument(list, title, rules[title.integer("OID")], ws.program.mDataProc);
        // The cursor may already hold the paid list, so the new rows are remembered by number;
        // details and totals then touch these alone.
        added.push_back(list.rowNumber());
    }
    if (details == DocumentDetails::Now)
        addDetails(ws, list, added);
    list.goTop();
    return totalsOf(list, added);
}

OpenTotals completeOpenDocuments(Workstation& ws)
{
    Cursor& list = ws.areas["arqinteg"];
    // Paid rows drop out of view here, so `visibleRows` returns the open ones. The details don't
    // change `situacao`, and the rows stay visible while they are filled. The open list must have
    // been appended before, since the OIDs are read from its rows.
    list.setFilter(isOpenDocument);
    const std::vector<int> rows = list.visibleRows();
    addDetails(ws, list, rows);
    list.goTop();
    return totalsOf(list, rows);
}

} // namespace korvel
