/*
 * Weighs a customer's credit limit against the open debt, the order at hand and, if a parameter
 * says so, the customer's other open orders, then tests for a block on request. `vCrediario` runs
 * the helpers above it and gathers their results in one `CreditPosition`. Its order of steps
 * matters: the block test reads the open rows of `arqinteg`, so the lists come first, and the
 * `clierec` row shows the outcome of that test, so it comes later.
 */
#include "credit/position/credit_position.h"

#include "credit/persons/customers.h"
#include "credit/position/history.h"
#include "credit/titles/documents.h"
#include "datalayer/services/currency.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// The `cdcobranca` of every customer.
constexpr int collectionCode = 4;

// The available credit

/// Unspent credits are open titles too, and lower the debt.
Decimal debt(Workstation& ws, const Statement& condition, const Statement& due)
{
    Statement search{"select sum(VALORNAMOEDA1 - CREDITOACUMULADO) as SALDO from CONTAARECEBER_R"
                     " where RSITUACAO = ? and SITUACAOPREVISAO = ? and (",
                     oid::titleOpen, titleStage::effective};
    // The condition is the caller's and may contain an `or`; the parentheses keep the tests around
    // it in force.
    search += condition;
    search += ") and ";
    search += due;
    return query(ws, ws.nhHv, search).number("SALDO");
}

// The sheet with the latest limit date counts, and on equal dates the one with the higher OID.
// Without a sheet the result is a default `CreditSheet`.
CreditSheet sheetInForce(Workstation& ws, Oid customer)
{
    const Cursor sheets =
        query(ws, ws.nhHv,
              {"select TIPODECREDITO, LIMITEDECREDITO, LIMITEDATA from FICHADECREDITO_R where RPESSOA = ?"
               " order by LIMITEDATA desc, OID desc",
               customer});
    if (sheets.isEmpty())
        return {};
    return {static_cast<CreditKind>(sheets.integer("TIPODECREDITO")), sheets.number("LIMITEDECREDITO"),
            sheets.date("LIMITEDATA")};
}

const char* letterOf(CreditKind kind)
{
    switch (kind) {
    case CreditKind::Normal: return "N";
    case CreditKind::Blocked: return "B";
    case CreditKind::Released: return "L";
    }
    // The kind is cast from a stored number, so a value outside the enumeration can arrive here
    // and gets no letter.
    return "";
}

// Converts the limit at the sheet's date and back at the order's. With a second currency worth
// 2.00 and later 2.50, a limit of 1000 becomes 500 and then 1250.
Decimal revaluedLimit(Workstation& ws, const CreditSheet& sheet, Date orderDate)
{
    const Oid active = ws.masks.mMoedaAtiv;
    const Oid second = ws.masks.mmoedaven2;
    // Dividing by one rate and multiplying by the other leaves noise in the last of 34 digits, which would put an
    // order of exactly the limit over it.
    constexpr int significantDecimals = 12;
    return ConvMoe(ws, second, active, orderDate, ConvMoe(ws, active, second, sheet.date, sheet.limit))
        .rounded(significantDecimals);
}

Decimal otherOpenOrders(Workstation& ws, const CreditRequest& request)
{
    if (fObterValorParametro(ws, "PEDIDO_ABERTO_SALDO_CLIENTE", ws.branch.m_rFilialDefault).toUpper() != "S")
        return 0;
    // Sums payments, not orders: the join gives a row for each matching payment, so an order with
    // three of them adds three amounts.
    return query(ws, ws.nhEmpresa,
                 {"select sum(v.VALPREV) as TOTAL from PEDICLICAD p join PREVCLICAD v on v.NUMPED = p.NUMPED"
                  " where p.CODCLIE = ? and p.SITVEN = '1' and v.TIPOPAR = '2' and p.NUMPED <> ?",
                  request.customer, request.gnPedido_Atual})
        .number("TOTAL");
}

// The block test

/// Whether the customer bought something in the last days, but less than the minimum once returns are taken off.
bool boughtTooLittle(Workstation& ws, Oid customer, int days)
{
    const Date today = ws.program.mDataProc;
    const auto total = [&](const QString& notes) {
        // The end is exclusive at tomorrow, so notes issued today count whatever their time. With
        // 30 days on 31 March, the range starts on 1 March.
        return query(ws, ws.nhEmpresa,
                     {"select sum(VALCONTAB) as TOTAL from " + notes +
                          " and ATUALIZ = 1 and DTCANCEL is null and DTEMIS >= ? and DTEMIS < ?",
                      customer, today - days, today + 1})
            .number("TOTAL");
    };
    const Decimal sales = total("NFSAIDACAD where CODCLIE = ? and FLAGEMIT = 1 and TPO like '2%'");
    const Decimal returns = total("NFENTRACAD where CODFOR = ? and TPO like '6%'");
    // Sales of 800 with returns of 400 fall short of a minimum of 500. Without sales the answer is
    // no, whatever the minimum.
    return sales > 0 && numberParameter(ws, "VALOR_CLIENTE_INATIVO", ws.company.m_rEmpresa) > sales - returns;
}

/// The reason that the first open title in trouble gives.
QString blockByTitles(const Cursor& list, const CompanyContext& company)
{
    // An unset reference matches no parameter, so a title without a type isn't taken for a
    // returned cheque when the parameter is empty.
    const auto matches = [](const QString& parameter, Oid reference) {
        return isSet(reference) && reference == leadingInteger(parameter);
    };
    // The list's order decides, not the gravity: a returned cheque in an earlier row hides a
    // protest in a later one. Paid rows may be in the same cursor and are passed over.
    for (const Row& title : list) {
        if (!isOpenDocument(title))
            continue;
        if (title.is("situacaoprotesto", atNotaryText))
            return creditBlock::atNotary;
        if (title.is("situacaoprotesto", protestedText))
            return creditBlock::protested;
        if (matches(company.gcTpoChequeDevolvido, title.integer("tpo")) ||
            matches(company.gcTipoDocCheDevolvido, title.integer("oidtipodoc")))
            return creditBlock::returnedCheque;
    }
    return {};
}

// The tests run by precedence. Idleness replaces a letter the caller gave; that letter in turn
// spares the tests of purchases and titles.
QString blockLetter(Workstation& ws, const CreditRequest& request, Date lastPurchaseDate)
{
    const int idleDays = numberParameter(ws, "NRO_DIAS_INATIVO", ws.company.m_rEmpresa).toInt();
    // With a setting of 90, a last purchase exactly 90 days ago is idle. A setting of 0 turns this
    // test off, and a customer without a purchase date passes it.
    if (idleDays > 0 && !lastPurchaseDate.isEmpty() && ws.program.mDataProc - lastPurchaseDate >= idleDays)
        return creditBlock::idle;
    if (!isBlank(*request.gcBloqueiaCliente))
        return *request.gcBloqueiaCliente;
    if (request.gcBloqClieVrInativo && boughtTooLittle(ws, request.customer, idleDays))
        return creditBlock::idle;
    return blockByTitles(ws.areas["arqinteg"], ws.company);
}

} // namespace

CreditPosition vCrediario(Workstation& ws, const CreditRequest& request)
{
    const Frame frame{ws, "vCrediario"};
    CreditPosition position{.ccampo = request.condition.value_or(addressedTo(request.customer))};
    const Statement& condition = position.ccampo;

    // Both sums use the same moment, so a title falls on one side of it and isn't counted twice or
    // missed.
    const DateTime now = fObterDataHora(ws);
    const CreditSheet sheet = sheetInForce(ws, request.customer);
    position.mValVenc = debt(ws, condition, {"VENCIMENTO < ?", now});
    position.mValVencer = debt(ws, condition, {"VENCIMENTO >= ?", now});
    position.gnValPedAguaFat = otherOpenOrders(ws, request);
    position.mLimiteCre = request.limitAsStored ? sheet.limit : revaluedLimit(ws, sheet, request.orderDate);
    // A limit of 5000 with 300 overdue, 1200 to fall due, an order of 2000 and 500 in other orders
    // leaves 1000.
    position.mValCre =
        position.mLimiteCre - (position.mValVenc + position.mValVencer) - request.orderValue - position.gnValPedAguaFat;

    const bool everything = request.caller == CreditCaller::Program;
    // The list functions append, so rows of an earlier customer would otherwise stay and reach the
    // block test.
    ws.areas["arqinteg"].clear();
    if (everything)
        position.mPagDupl = Buscar_Documentos_Quitados(ws, condition);
    position.open =
        Buscar_Documentos_Em_aberto(ws, condition, everything ? DocumentDetails::Now : DocumentDetails::Later);

    const DatedValue last = lastPurchase(ws, request.customer, condition);
    // The presence of the optional asks for the test, not its text: an empty string runs it, while
    // `nullopt` leaves the letter empty.
    if (request.gcBloqueiaCliente)
        position.gcBloqueiaCliente = blockLetter(ws, request, last.date);

    Cursor& summary = ws.areas["clierec"];
    summary.clear();
    // A block letter shows as "B" here even if the sheet says normal or released. The limit in
    // this row is the sheet's own, not the revalued one.
    summary.append({{"credito", letterOf(position.gcBloqueiaCliente.isEmpty() ? sheet.kind : CreditKind::Blocked)},
                    {"cdcobranca", collectionCode},
                    {"limitecred", sheet.limit},
                    {"dtlimicred", sheet.date},
                    {"dtultcompr", last.date},
                    {"valultcomp", last.value}});
    if (request.caller != CreditCaller::CreditFormWithHistory)
        position.mMaiorAtr = fAlimentar_ClieRec_da_VCrediario(ws, request.customer, condition);
    return position;
}

} // namespace korvel
