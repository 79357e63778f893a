/*
 * Defines the column layouts of the sale's temporary cursors and opens them without rows in the
 * workstation's work areas, under the aliases by which other code finds them. createWorkCursors is
 * the entry: it runs the group builders one after another, and those here go through create,
 * except for the goods without stock, which get indexes before they are opened. Aliases and column
 * names act as a contract with their readers, so a rename here has to be matched there. productKey
 * reads the company setting that says which product column the goods rows are keyed by.
 */
#include "checkout/start/work_cursors.h"

#include "sales/hand_off.h"

namespace korvel {
namespace {

constexpr auto text = Column::text;

Column whole(const char* name, int width)
{
    return Column::number(name, width);
}

Column money(const char* name)
{
    return Column::number(name, 15, 2);
}

Column quantity(const char* name)
{
    return Column::number(name, 13, 3);
}

void create(Workstation& ws, const char* alias, Columns columns)
{
    ws.areas.open(alias, Cursor{std::move(columns)});
}

void createGoodsCursors(Workstation& ws)
{
    create(ws, "ItensConf",
           {text("codinterno", 16), text("descr", 35), quantity("qtd"), money("precounit"), money("precotot"),
            text("numcarga", 1), text("tpentrega", 1)});
    // The decimals of precounit come from ws.masks.mndecprunit, so the masks must be set before
    // the cursors are created; the other amounts keep the two decimals of money.
    create(ws, "tmpIGrdOrc", {text("codinterno", 16), text("descr", 35),
                              quantity("qtd"),        Column::number("precounit", 15, ws.masks.mndecprunit),
                              money("precotot"),      text("tpentrega", 1),
                              text("numcarga", 1),    text("usulib", 3),
                              text("libquant", 3),    text("pendente", 1),
                              text("tpa_cod", 2),     Column::logical("flagpreco"),
                              money("descunit"),      money("preconf"),
                              money("precototnf"),    quantity("qtdant"),
                              money("descrate"),      money("precocomp"),
                              money("precocompa"),    whole("controlelote", 1)});
    create(ws, "ItensCarga",
           {text("filial", 2), whole("numped", 10), text("numcarga", 1), text("ticket", 10), money("valor")});
}

void createPaymentCursors(Workstation& ws)
{
    create(ws, "ListDoc", {text("tipo", 30), text("numero", 30), money("valor")});
    create(ws, "ItensaVista",
           {text("descr", 30), text("numdoc", 11), text("compldoc", 25), money("valor"), whole("numparc", 2)});
    create(ws, "GridCheVist",
           {text("filial", 2), Column::date("data"), text("hora", 5), text("numcheq", 10),
            Column::number("valor", 17, 2), text("documen", 25), whole("numreg", 9)});
    create(ws, "tmpForPag",
           {whole("numped", 10), Column::date("dtprev"), money("valprev"), text("tpo", 3), text("filial", 2),
            text("numord", 5), text("tipopar", 1), text("tipodoc", 30), text("numdoc", 11), text("compldoc", 25),
            whole("localporta", 10), text("contaporta", 20), whole("numparc", 2), money("valparc"),
            Column::logical("dispcred")});
}

void createAddressCursors(Workstation& ws)
{
    // Both aliases get the same columns, so a column added here reaches both address cursors.
    for (const char* alias : {"tmpEndCob", "tmpEndEnt"})
        create(ws, alias,
               {text("endereco", 40), text("bairro", 20), text("cidade", 20), text("estado", 3), text("cep", 8),
                whole("codende", 10)});
}

/// The recording logs each product that is listed here.
void createListOfGoodsWithoutStock(Workstation& ws)
{
    Cursor goods{{text("codinterno", 16), text("codpro", 5), text("referencia", 254), Column::integer("codfor"),
                  quantity("qtdped"), quantity("qtddisp")}};
    goods.addIndex("codpro", {"codpro"});
    goods.addIndex("codinterno", {"codinterno"});
    // goods is moved into the work area, so its indexes have to be added before this line.
    ws.areas.open("curTmpGravaLogProd", std::move(goods));
}

} // namespace

void createWorkCursors(Workstation& ws)
{
    createTransportCursors(ws);
    createGoodsCursors(ws);
    createPaymentCursors(ws);
    createAddressCursors(ws);
    // Without this setting curTmpGravaLogProd is not opened here, so code that uses it must depend
    // on the same condition.
    if (ws.company.mLiberaCkoSemEst == "S")
        createListOfGoodsWithoutStock(ws);
}

QString productKey(const Workstation& ws)
{
    // Any value but "C", a blank setting included, selects CODINTERNO.
    return ws.company.mChaveMovimFl == "C" ? "CODPRO" : "CODINTERNO";
}

} // namespace korvel
