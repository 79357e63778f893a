#include "noteentry/release/service_orders.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// Where a flow's notes are, and how a returning item points to its source.
struct FlowTables {
    QString sourceHeader;
    QString sourceItems;
    QString returnHeader;
    QString returnItems;
    QString linkNote;
    QString linkItem;
    QString partner;
};

const FlowTables& tablesOf(ServiceFlow flow)
{
    static const FlowTables othersBack{"NFENTRACAD",    "ITNFENTCAD",  "NFSAIDACAD", "ITNFSAICAD",
                                       "NUMORDENTRADA", "ITEMENTRADA", "CODFOR"};
    static const FlowTables ownBack{"NFSAIDACAD",  "ITNFSAICAD", "NFENTRACAD", "ITNFENTCAD",
                                    "NUMORDSAIDA", "ITEMSAIDA",  "CODCLIE"};
    return flow == ServiceFlow::OthersGoodsBack ? othersBack : ownBack;
}

/// What points to the source note (and item, unless empty). Confirmed: on posted notes that are not cancelled.
/// Pending: on the note being edited, leaving out its item `besides`.
struct Returned {
    Decimal confirmed;
    Decimal pending;
};

Returned returnedTo(Workstation& ws, const ServiceOrderScreen& screen, std::int64_t sourceNote,
                    const QString& sourceItem, const QString& besides = {})
{
    const FlowTables& t = tablesOf(screen.flow);
    const QString ofSource =
        QString{"r.%1 = ?"}.arg(t.linkNote) + (sourceItem.isEmpty() ? "" : " and r." + t.linkItem + " = ?");
    const auto bound = [&](Statement statement) {
        statement.bind(sourceNote);
        if (!sourceItem.isEmpty())
            statement.bind(sourceItem);
        return statement;
    };
    const QString from = QString{"select sum(r.QUANT) as QUANT from %1 r join %2 h on h.NUMORD = r.NUMORD where "}.arg(
        t.returnItems, t.returnHeader);
    Statement pending = bound({from + ofSource + " and r.NUMORD = ?" + (besides.isEmpty() ? "" : " and r.ITEM <> ?")});
    pending.bind(screen.mNumOrd);
    if (!besides.isEmpty())
        pending.bind(besides);
    return {
        query(ws, ws.nhEmpresa, bound({from + ofSource + " and h.ATUALIZ = 1 and h.DTCANCEL is null"})).number("QUANT"),
        query(ws, ws.nhEmpresa, pending).number("QUANT")};
}

} // namespace

bool SelecionaOS(Workstation& ws, ServiceOrderScreen& screen, ServiceSelection selection, std::int64_t sourceNote)
{
    const FlowTables& t = tablesOf(screen.flow);
    const QString base =
        QString{"select i.PRECO, h.DTEMIS, h.NUMORD, h.NUMNOTA, h.SERIE, h.VALCONTAB, i.QUANT as QTDE,"
                " i.ITEM, i.CODPRO, i.NUMOS, h.VALIDADE, h.%3 from %1 i join %2 h on h.NUMORD = i.NUMORD"
                " where h.DTCANCEL is null and h.ATUALIZ = 1 and h.SITPRODUTO <> 1 and h.%3 = ?"
                " and h.TPO = ?"}
            .arg(t.sourceItems, t.sourceHeader, t.partner);
    if (sourceNote == 0 && selection != ServiceSelection::AlteredItem)
        sourceNote =
            query(ws, ws.nhEmpresa,
                  {base + " and i.NUMOS = ? order by h.NUMORD", screen.partner, screen.operationType, screen.mNumOS})
                .integer("NUMORD");

    Statement selected{base + " and i.NUMOS = ? and i.NUMORD = ?", screen.partner, screen.operationType, screen.mNumOS,
                       sourceNote};
    if (selection == ServiceSelection::Item)
        selected = {base + " and i.NUMOS = ? and i.NUMORD = ? and i.CODPRO = ?",
                    screen.partner,
                    screen.operationType,
                    screen.mNumOS,
                    sourceNote,
                    screen.MCodPro};
    else if (selection == ServiceSelection::AlteredItem)
        selected = {base + " and i.NUMORD = ? and i.ITEM = ?", screen.partner, screen.operationType,
                    screen.sourceNumOrd, screen.sourceItem};
    selected += " order by i.ITEM";
    Cursor& found = screen.CurOrdemServico = query(ws, ws.nhEmpresa, selected);
    found.addColumns({Column::number("SELECIONA", 1), Column::text("NOME", 50), Column::text("DESCR", 35),
                      Column::text("DESCTEXT2", 35), Column::text("DESCTEXT3", 35), Column::text("DESCTEXT4", 35),
                      Column::text("DESCTEXT5", 35), Column::date("RETORNO")});

    const QString besides = selection == ServiceSelection::AlteredItem ? screen.item : QString{};
    for (int row = 1; row <= found.rowCount(); ++row) {
        found.goTo(row);
        const auto [confirmed, pending] = returnedTo(ws, screen, found.integer("NUMORD"), found.text("ITEM"), besides);
        const Decimal open = found.number("QTDE") - confirmed - pending;
        if (open <= 0) {
            found.markDeleted();
            continue;
        }
        found.set({{"QTDE", open}, {"SELECIONA", 0}});
        const QString product = found.trimmed("CODPRO");
        if (product.startsWith('T')) {
            const Cursor text = query(ws, ws.nhEmpresa,
                                      {"select DESCR, DESCTEXT2, DESCTEXT3, DESCTEXT4, DESCTEXT5 from VENDATEXTOPADRAO"
                                       " where NUMPED = ? and ITEM = ?",
                                       found["NUMORD"], found["ITEM"]});
            for (const char* column : {"DESCR", "DESCTEXT2", "DESCTEXT3", "DESCTEXT4", "DESCTEXT5"})
                found.set(column, text[column]);
        } else {
            found.set("DESCR",
                      query(ws, ws.nhEmpresa, {"select DESCR from PRODUTOCAD where CODPRO = ?", product})["DESCR"]);
        }
        const QString name =
            query(ws, ws.nhEmpresa,
                  {"select NOME from " + ws.server.rorozurirovu + "ITEM where OID = ?", found[t.partner]})
                .trimmed("NOME");
        found.set("NOME", name.left(45));
        const Date issued = found.date("DTEMIS");
        if (!issued.isEmpty())
            found.set("RETORNO", Date{issued.toQDate().addDays(found.integer("VALIDADE"))});
    }
    found.goTop();
    return !found.isEmpty();
}

bool Verifica_OS_Em_Aberto(Workstation& ws, const ServiceOrderScreen& screen, OpenCheck check)
{
    const FlowTables& t = tablesOf(screen.flow);
    const QString item = check == OpenCheck::Item ? screen.sourceItem : QString{};
    Statement source{QString{"select sum(i.QUANT) as QUANT from %1 i join %2 h on h.NUMORD = i.NUMORD where"
                             " i.NUMORD = ? and h.ATUALIZ = 1 and h.DTCANCEL is null"}
                             .arg(t.sourceItems, t.sourceHeader) +
                         (item.isEmpty() ? "" : " and i.ITEM = ?"),
                     screen.sourceNumOrd};
    if (!item.isEmpty())
        source.bind(item);
    const Decimal available = query(ws, ws.nhEmpresa, source).number("QUANT");
    const auto [confirmed, pending] = returnedTo(ws, screen, screen.sourceNumOrd, item);
    if (check == OpenCheck::Item)
        return confirmed + pending <= available;
    return confirmed < available;
}

bool Mudar_Situacao_OS(Workstation& ws, ServiceOrderScreen& screen, bool check)
{
    const FlowTables& t = tablesOf(screen.flow);
    const Cursor returning =
        query(ws, ws.nhEmpresa,
              {QString{"select ITEM, %2, %3 from %1 where NUMORD = ? and %2 <> 0 order by %2, ITEM"}.arg(
                   t.returnItems, t.linkNote, t.linkItem),
               screen.mNumOrd});
    std::map<std::int64_t, int> situations;
    for (const Row& row : returning) {
        int& situation = situations[row.integer(t.linkNote)];
        if (!check || situation == 1)
            continue;
        ServiceOrderScreen current = screen;
        current.sourceNumOrd = row.integer(t.linkNote);
        current.sourceItem = row.text(t.linkItem);
        current.item = row.text("ITEM");
        if (!Verifica_OS_Em_Aberto(ws, current, OpenCheck::Note))
            situation = 1;
    }
    for (const auto& [source, situation] : situations)
        update(ws, ws.nhEmpresa, t.sourceHeader, {{"SITPRODUTO", situation}}, {"NUMORD = ?", source});
    return true;
}

} // namespace korvel
