#include "noteentry/purchasing/requisitions.h"

#include "credit/objects.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// `REQUISICAO.RSITUACAO` of a requisition that waits for its goods.
constexpr Oid requisitionOpen{22514};

/// The columns that the reservation of a note item needs, from the item (i) and its product (p).
constexpr auto reservedItemColumns = "i.CODPRO, i.ITEM, i.FILIAL, i.UNIDADE, p.UNID1, p.UNID2, p.UNID3, p.FACONV,"
                                     " p.FACONV3";

/// A requisition's quantity, in the unit of the note item, in the product's first units. The third unit is tried
/// before the second; a factor of 0 counts as 1.
Decimal inFirstUnits(const Record& item, Decimal quantity)
{
    const QString unit = item.trimmed("UNIDADE");
    const auto times = [&](ColumnName factor) {
        const Decimal value = item.number(factor);
        return quantity * (value.isZero() ? 1 : value);
    };
    if (!unit.isEmpty() && unit == item.trimmed("UNID3"))
        return times("FACONV3");
    if (!unit.isEmpty() && unit == item.trimmed("UNID2"))
        return times("FACONV");
    return quantity;
}

/// Changes the reservation of the item's product at its branch in one statement, so that notes that reserve the same
/// product at once add up.
void reserve(Workstation& ws, const Record& item, Decimal quantity)
{
    execute(ws, ws.nhEmpresa,
            {"update ITEMFILEST set QTDERESERV = QTDERESERV + ? where CODPRO = ? and FILIAL = ?",
             inFirstUnits(item, quantity), item.text("CODPRO"), item.text("FILIAL")});
}

int servingSituation(const Record& line, bool deliveredOnSite)
{
    if (deliveredOnSite)
        return 1;
    return line.trimmed("EST") == "2" ? 2 : 0;
}

/// The note's items with the columns of their products and the note's stock flag, read on the company's connection.
Cursor noteItems(Workstation& ws, std::int64_t numOrd)
{
    return query(ws, ws.nhEmpresa,
                 {QString("select n.EST, %1 from ITNFENTCAD i join PRODUTOCAD p on p.CODPRO = i.CODPRO"
                          " left join NFENTRACAD n on n.NUMORD = i.NUMORD where i.NUMORD = ? order by i.ITEM")
                      .arg(reservedItemColumns),
                  numOrd});
}

/// Each item of the note with each line of the purchase order that buys its product, in the order of the items and
/// then of the lines: the item's columns, the line's QUANTIDADE and RDETALHESOLICITACAO.
Cursor servingLines(Workstation& ws, Oid order, std::int64_t numOrd)
{
    const Cursor bought = query(ws, ws.nhHv,
                                {"select o.QUANTIDADE, s.OID as RDETALHESOLICITACAO, ins.CODIGOEXTERNO"
                                 " from DETALHEORDEM o"
                                 " join DETALHESOLICITACAO s on s.OID = o.RDETALHESOLICITACAO"
                                 " join INSUMO_R ins on ins.OID = s.RINSUMO"
                                 " where o.RORDEMDECOMPRA = ? order by o.OID",
                                 order});
    const Cursor items = noteItems(ws, numOrd);
    std::vector<Column> columns = items.columns().list();
    columns.push_back(Column::number("QUANTIDADE", 15, 3));
    columns.push_back(Column::number("RDETALHESOLICITACAO", 10));
    Cursor lines{columns};
    for (const Row& item : items)
        for (const Row& line : bought)
            if (line.trimmed("CODIGOEXTERNO") == item.trimmed("CODPRO")) {
                ColumnValues values = item.values();
                values.push_back({"QUANTIDADE", line["QUANTIDADE"]});
                values.push_back({"RDETALHESOLICITACAO", line["RDETALHESOLICITACAO"]});
                lines.append(values);
            }
    lines.goTop();
    return lines;
}

/// Each note item that serves a requisition line, with the columns of its product and the line's QUANTIDADE.
Cursor servedItems(Workstation& ws, std::int64_t numOrd)
{
    const Cursor serving = query(ws, ws.nhHv,
                                 {"select a.KVITEM, d.QUANTIDADE from ATENDEREQUISICAO a"
                                  " join DETALHEREQUISICAO d on d.OID = a.RDETALHEREQUISICAO where a.KVNUMORD = ?",
                                  numOrd});
    const Cursor items = noteItems(ws, numOrd);
    std::vector<Column> columns = items.columns().list();
    columns.push_back(Column::number("QUANTIDADE", 15, 3));
    Cursor served{columns};
    for (const Row& line : serving)
        for (const Row& item : items)
            if (item.trimmed("ITEM") == line.trimmed("KVITEM")) {
                ColumnValues values = item.values();
                values.push_back({"QUANTIDADE", line["QUANTIDADE"]});
                served.append(values);
            }
    served.goTop();
    return served;
}

} // namespace

bool fGerarRequisicao(Workstation& ws, std::int64_t numOrd, const QString& orderName, bool deliveredOnSite)
{
    const Cursor order =
        query(ws, ws.nhHv,
              {"select OID, RSOLICITANTE, DATADEENTREGA, ESTOQUE from ORDEMDECOMPRA_R where NOME = ?", orderName});
    if (order.integer("ESTOQUE") == 1)
        return true;

    // Drawn before the lines are known: a name once given is never given again.
    const Oid requisition = fObterNovoOID(ws);
    const QString name = fObterNomeRequisicao(ws);

    const Cursor lines = servingLines(ws, order.integer("OID"), numOrd);
    for (const Row& line : lines) {
        const Decimal quantity = line.number("QUANTIDADE");
        const Oid detail = insertDetail(ws, "DETALHEREQUISICAO",
                                        {{"RREQUISICAO", requisition},
                                         {"RDETALHESOLICITACAO", line.integer("RDETALHESOLICITACAO")},
                                         {"QUANTIDADE", quantity}});
        insertDetail(ws, "ATENDEREQUISICAO",
                     {{"RDETALHEREQUISICAO", detail},
                      {"KVNUMORD", numOrd},
                      {"KVITEM", line.text("ITEM")},
                      {"SITUACAO", servingSituation(line, deliveredOnSite)},
                      {"DATA", fObterDataHora(ws)}});
        reserve(ws, line, quantity);
    }
    if (lines.isEmpty())
        return true;

    insertObject(ws, {.cid = ObjectClass::Requisition, .nome = name, .oid = requisition}, "REQUISICAO",
                 {{"RREQUISITANTE", order.integer("RSOLICITANTE")},
                  {"RSITUACAO", requisitionOpen},
                  {"DATA", ws.program.mDataProc},
                  {"DATADEENTREGA", order.date("DATADEENTREGA")},
                  {"RFILIAL", legacyTable(ws, "filiais.cad").integer("OID")}});
    return true;
}

bool fExcluirRequisicao(Workstation& ws, std::int64_t numOrd)
{
    const Cursor requisitions = query(ws, ws.nhHv,
                                      {"select distinct d.RREQUISICAO from DETALHEREQUISICAO d"
                                       " join ATENDEREQUISICAO a on a.RDETALHEREQUISICAO = d.OID where a.KVNUMORD = ?",
                                       numOrd});
    if (requisitions.isEmpty())
        return true;

    // What each serving item reserved: its requisition line's quantity, in the item's unit. The note's items are read
    // on the company's own connection, which sees them also while a posting that holds them is not yet committed.
    const Cursor served = servedItems(ws, numOrd);
    for (const Row& item : served)
        reserve(ws, item, -item.number("QUANTIDADE"));

    execute(ws, ws.nhHv, {"delete from ATENDEREQUISICAO where KVNUMORD = ?", numOrd});
    for (const Row& requisition : requisitions) {
        const Oid object = requisition.integer("RREQUISICAO");
        execute(ws, ws.nhHv, {"delete from DETALHEREQUISICAO where RREQUISICAO = ?", object});
        deleteObject(ws, object);
    }
    return true;
}

void fGerarAtendeRequisicaoValor(Workstation& ws, std::int64_t numOrd)
{
    const Cursor items = query(ws, ws.nhEmpresa,
                               {"select i.NUMORD, i.ITEM, i.CODPRO, i.QUANT, i.CUSTVEN, n.EST from ITNFENTCAD i"
                                " join NFENTRACAD n on n.NUMORD = i.NUMORD where i.NUMORD = ?",
                                numOrd});
    for (const Row& item : items)
        insert(ws, "ATENDEREQUISICAOVALOR",
               {{"KVNUMORD", item["NUMORD"]},
                {"KVITEM", item["ITEM"]},
                {"CODPRO", item["CODPRO"]},
                {"QUANTIDADE", item["QUANT"]},
                {"QUANTIDADEUTILIZADA", 0},
                {"VALOR", item["CUSTVEN"]},
                {"DATA", fObterDataHora(ws)},
                // A note that moved only physical stock serves requisitions apart.
                {"NORMAL", item.trimmed("EST") == "2" ? 0 : 1}});
}

QString fObterNomeRequisicao(Workstation& ws)
{
    constexpr auto prefix = "REQ-";
    // Eight digits with leading zeros keep the names in the order of their numbers.
    const Cursor highest =
        query(ws, ws.nhHv, {"select max(NOME) as NOME from REQUISICAO_R where OID > 7 and NOME like 'REQ-%'"});
    std::int64_t next =
        std::max<std::int64_t>(leadingInteger(highest.trimmed("NOME").toUpper().mid(QString{prefix}.size())) + 1, 1);

    const Oid entry = fObterNovoOID(ws);
    for (;; ++next) {
        const QString name = QString{prefix} + StrZero(Decimal{next}, 8);
        if (fAlterarChaveUnica(ws, entry, KeyKind::Requisicao, name))
            return name;
    }
}

} // namespace korvel
