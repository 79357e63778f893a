/*
 * Builds a sale in the workstation's work areas without the sales screens, and records it as
 * confirmed. The header, items and payments live in the areas PediCliVen, ItemCliVen and
 * PrevCliVen, which every PreparedSale of that workstation shares, so a second one started there
 * replaces or mixes with the first. openCheckout comes first, because the rest relies on the
 * filiais row it selects. Then atCounter or ofBudget fills the areas, the chained calls change
 * them while VALPED follows, and confirm writes the sale and its origin document to the database.
 */
#include "support/sales/prepared_sale.h"

#include "credit/persons/getters.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/legacy_tables.h"
#include "sales/hand_off.h"

namespace korvel::test {
namespace {

constexpr Oid cashPlan{50501};

// Copies parameters into the contexts from two owners: the branch's are looked up under
// m_rFilialDefault, the company's under m_rEmpresa. A name asked of the wrong owner would be a
// different lookup.
void loadParameters(Workstation& ws)
{
    BranchContext& branch = ws.branch;
    const auto ofBranch = [&](const char* name) { return fObterValorParametro(ws, name, branch.m_rFilialDefault); };
    branch.mDuplINF = ofBranch("DUPLINF");
    branch.mCodFilDup = ofBranch("CODFILDUPL");
    branch.mDesdobDup = ofBranch("DESDOBDUP");
    branch.mDescMerc = leadingNumber(ofBranch("DESCMERC")).toInt();
    // Two separate members take this one value, so they have to change together.
    branch.mTamDesPro = branch.mtamdescpro = leadingNumber(ofBranch("TAMDESCPRO")).toInt();
    branch.nTamDescCM = leadingNumber(ofBranch("TAMANHO_DESCRICAO_MENSAGEM_NF")).toInt();
    branch.mPaginaNF = ofBranch("PAGINANF");
    branch.mMenLocDif = ofBranch("MENLOCDIF");
    branch.mRemTexLiv = ofBranch("REMTEXLIV");
    branch.mNLTexLiv = ofBranch("NLTEXLIV");
    branch.mNCTexLiv = ofBranch("NCTEXLIV");
    branch.mImprMens = ofBranch("IMPRMENS");
    branch.mCodMensag = ofBranch("CODMENSAG");
    branch.mCodTranPa = ofBranch("CODTRANPA");
    branch.gcInt_CheckFech_Devolucao = ofBranch("INT_CHECKFECH_DEVOLUCAO");
    branch.lImpNFServico = ofBranch("EMITE_NF_SERVICO") == "S";
    branch.nContaBol = leadingInteger(ofBranch("CONTABOLETA"));

    CompanyContext& company = ws.company;
    const auto ofCompany = [&](const char* name) { return fObterValorParametro(ws, name, company.m_rEmpresa); };
    company.mApuraIpi = ofCompany("APURA_IPI");
    company.mParAreaVen = ofCompany("PARAREAVEN");
    company.mLiberaCkoSemEst = ofCompany("LIBERA_CHECKOUT_SEM_ESTOQUE");
    company.gcControleLoteTonalidade = ofCompany("CONTROLE_LOTE_TONALIDADE");
    // Fixed here instead of read, so the stored parameters have no say in it.
    company.mnovalegis = "S";
}

/// The document types of sales, then the card administrators and finance companies.
void openPaymentDocuments(Workstation& ws)
{
    // Only types whose CAMPOOBRIGATORIO has a 1 in its third place are taken: "001" passes and
    // "110" does not.
    Cursor documen = query(ws, ws.nhHv,
                           "select OID, substring(NOME, 1, 30) as DOCUMEN, RSUPER as TIPO from TIPODEDOCUMENTO_R"
                           " where substring(CAMPOOBRIGATORIO, 3, 1) = '1'");
    // These columns carry the same names as those above, OID, DOCUMEN and TIPO, so that the rows
    // can join the same cursor.
    const Cursor companies = query(ws, ws.nhHv,
                                   {"select i.OID, i.NOME as DOCUMEN, c.RCATEGORIA as TIPO from CLASSIFICACAO c"
                                    " join ITEM i on i.OID = c.RITEM where c.RCATEGORIA in (?, ?)",
                                    oid_tipo_car, oid_tipo_fin});
    for (const Row& company : companies)
        documen.appendFrom(company);
    ws.areas.open("Documen", std::move(documen));
}

// The item and the document are one object under one OID. The order's customer is both client and
// recipient, and the current filiais row is both supplier and issuer, so that row must already be
// the selling branch.
void writeOriginDocument(Workstation& ws, Oid document, const Record& order)
{
    const Oid branch = ws.areas["filiais"].integer("OID");
    insert(ws, ws.nhHv, "ITEM", {{"OID", document}, {"CID", 142}, {"RESCOPO", oid::none}, {"EXCLUIDO", 0}});
    insert(ws, ws.nhHv, "DOCDEORIGEM",
           {{"OID", document},
            {"RTIPO", 16178},
            {"RCLIENTE", order["CODCLIE"]},
            {"RDESTINATARIO", order["CODCLIE"]},
            {"RFORNECEDOR", branch},
            {"REMITENTE", branch},
            {"RFORMADEPAGAR", order["RFORMADEPAGAR"]},
            {"RMOEDA1", ws.masks.mMoedaAtiv},
            {"SERIE", ws.branch.mserie},
            {"VALORNAMOEDA1", order["VALPED"]},
            {"EMISSAO", ws.program.mDataProc},
            {"RTPO", operationType(ws, order.trimmed("TPO"))["oid"]},
            {"STATUSEMISSAO", 3}});
}

} // namespace

// The parameters come first, then the tables, then what is read through the branch's own row.
void openCheckout(Workstation& ws)
{
    loadParameters(ws);
    for (const char* table : {"tipoper.cad", "tabmens.cad", "clafisc.cad", "estados.cad", "tabtran.fat", "filiais.cad"})
        abrearq(ws, table);

    Cursor& filiais = ws.areas["filiais"];
    // The cursor stays on this row. The address and series below, and later atCounter and the
    // origin document, take the branch's OID from wherever it stands.
    filiais.locate("FILIAL", ws.branch.mFilUsua);
    ws.branch.mestfil = firstAddress(ws, filiais.integer("OID")).state;
    ws.branch.mserie = fObterValorParametro(ws, "SERIE", filiais.integer("OID"));

    openPaymentDocuments(ws);
    createTransportCursors(ws);
    ws.areas.open("complnf", emptyCursorOf(ws, ws.nhEmpresa, "COMPLNFFAT"));
}

PreparedSale PreparedSale::atCounter(Workstation& ws)
{
    const Address address = firstAddress(ws, ws.areas["filiais"].integer("OID"));
    // The areas have to exist before the header row can be appended. That row starts without a
    // VALPED, which the later calls build up.
    createHandOffCursors(ws);
    ws.areas["PediCliVen"].append({{"FILIAL", ws.branch.mFilUsua},
                                   {"TPO", "201"},
                                   {"RFORMADEPAGAR", cashPlan},
                                   {"DTPEDIDO", ws.program.mDataProc},
                                   {"MOEDCOR", 1},
                                   {"CIDADCLI", address.city},
                                   {"ESTCLI", address.state},
                                   {"CODVEND", "00001"},
                                   {"CODCLIE", oid::none}});
    return {ws, true};
}

PreparedSale PreparedSale::ofBudget(Workstation& ws, std::int64_t numPed)
{
    // The table and order names are joined into the text, while the branch and number are bound as
    // values. Both are needed to find a budget, since the number is looked up within its branch.
    const auto read = [&](const char* alias, const QString& table, const QString& order) {
        const QString select = "select * from " + table + " where FILIAL = ? and NUMPED = ? order by " + order;
        ws.areas.open(alias, query(ws, ws.nhEmpresa, {select, ws.branch.mFilUsua, numPed}));
    };
    read("PediCliVen", "PEDICLICAD", "NUMPED");
    read("ItemCliVen", "ITEMCLICAD", "ITEM");
    read("PrevCliVen", "PREVCLICAD", "DTPREV");
    // The stored header brings its own VALPED, so an item added to a budget raises that total. The
    // false keeps confirm from adding a payment.
    return {ws, false};
}

PreparedSale& PreparedSale::item(const QString& product, Decimal quantity, const ColumnValues& changes)
{
    const Cursor row = query(ws_, ws_.nhEmpresa, {"select * from PRODUTOCAD where CODPRO = ?", product});
    Cursor& items = ws_.areas["ItemCliVen"];
    items.append({{"FILIAL", ws_.branch.mFilUsua},
                  {"NUMPED", ws_.areas["PediCliVen"]["NUMPED"]},
                  {"CODPRO", product},
                  {"DV", row["DV"]},
                  {"UNID", row["UNID1"]},
                  {"QUANT", quantity},
                  {"PRECO", row["PRECOVEN"]},
                  {"TIPOENTR", "C"},
                  {"NUMCARGA", "0"},
                  {"RESERVA", "S"}});
    // The changes go in before the value is worked out, so a PRECO or DESCUNIT among them counts.
    items.set(changes);
    // Each line is rounded to cents before it joins the total. A price of 10 less 1 a unit, for 3
    // units, raises VALPED by 27. The quantity is the argument, not the row's QUANT.
    raiseValue(((items.number("PRECO") - items.number("DESCUNIT")) * quantity).rounded(2));
    return *this;
}

PreparedSale& PreparedSale::discount(Decimal value)
{
    // The total falls while DESCONTO keeps the positive amount: a discount of 5 on 100 leaves
    // VALPED at 95 and DESCONTO at 5.
    raiseValue(-value);
    return header({{"DESCONTO", value}});
}

PreparedSale& PreparedSale::freight(Decimal value)
{
    raiseValue(value);
    return header({{"FRETEORC", value}});
}

PreparedSale& PreparedSale::header(const ColumnValues& changes)
{
    // A VALPED given here replaces the running total, and later items add to the new one.
    ws_.areas["PediCliVen"].set(changes);
    return *this;
}

// Leaves VALPED alone and does not compare the payments with it; a test that splits a sale chooses
// the parts itself.
PreparedSale& PreparedSale::pay(Oid documentType, Decimal value, const ColumnValues& changes)
{
    Cursor& payments = ws_.areas["PrevCliVen"];
    payments.append({{"FILIAL", ws_.branch.mFilUsua},
                     {"DTPREV", ws_.program.mDataProc},
                     {"VALPREV", value},
                     {"TIPOPAR", "0"},
                     {"TIPODOC", documentType},
                     {"OIDCLIENTE", oid::none},
                     {"LOCALPORTA", ws_.user.mLocUsua}});
    payments.set(changes);
    return *this;
}

Sale PreparedSale::confirm()
{
    const Cursor& order = ws_.areas["PediCliVen"];
    // A counter sale without payments gets a single one for the whole total. This has to wait
    // until confirm, when items, discount and freight have all been counted.
    if (isAtCounter_ && ws_.areas["PrevCliVen"].isEmpty())
        pay(oid_tipo_din, order.number("VALPED"));

    const bool isResale = order.is("TIPOVENDA", "R");
    // Both numbers are drawn anew at each call, so confirming twice records two sales.
    Sale sale{.nNordVen = fObterNovoNumOrd(ws_), .nOIDDocVenda = fObterNovoOID(ws_)};
    sale.ltemclienteb = true;
    sale.bdupunica = isAtCounter_;
    // RECEBER and the TXREVENDA rate pass to the sale only when TIPOVENDA is R; otherwise they are
    // an empty text and 0.
    sale.cTipoVenda = isResale ? order.trimmed("RECEBER") : "";

    insert(ws_, ws_.nhEmpresa, "VENDASSCAD",
           {{"NUMORD", sale.nNordVen},
            {"FILIAL", ws_.branch.mFilUsua},
            {"LOCALPORTA", ws_.user.mLocUsua},
            {"DTVEN", processingMoment(ws_)},
            {"USUVEN", ws_.user.sUsuario.left(8)},
            {"NUMPED", order["NUMPED"]},
            {"TOTVEN", order["VALPED"]},
            {"FRETEORC", order["FRETEORC"]},
            {"RECEBER", sale.cTipoVenda},
            {"TAXANF", isResale ? order.number("TXREVENDA") : 0},
            {"OIDDOCDEORIGEM", sale.nOIDDocVenda}});
    // Uses the OID already stored in the sale's OIDDOCDEORIGEM, which ties the two records
    // together across their two connections.
    writeOriginDocument(ws_, sale.nOIDDocVenda, order);
    return sale;
}

void PreparedSale::raiseValue(Decimal amount)
{
    header({{"VALPED", ws_.areas["PediCliVen"].number("VALPED") + amount}});
}

} // namespace korvel::test
