#include "sales/invoicing/closing/complement.h"

#include "credit/persons/getters.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "platform/value/text.h"
#include "sales/invoicing/closing/free_text.h"

namespace korvel {
namespace {

constexpr int textWidth = 254;
constexpr int volumesOnCoupon = 4;

QString handOverWords(const InvoiceRun& run, const Invoice& invoice)
{
    if (run.companySwitch("TEMMENSTIPORETIRADANF") == "N")
        return {};
    if (invoice.deliveryType == delivery::counter)
        return run.isCheckout() && run.ws.program.mainProgram.toUpper() == "NFCINICI" ? "Entregue" : "Retirado";
    if (invoice.deliveryType == delivery::collect)
        return "a Retirar";
    return invoice.deliveryType == delivery::deliver ? "a Entregar" : "";
}

QString suframaWords(const InvoiceRun& run, const Invoice& invoice)
{
    if (!run.mtemsuframa)
        return {};
    return "Inscr.Suframa:" +
           fObterValorDadoAdicional(run.ws, invoice.customer, oid::personSuframa, DatumType::Text).text();
}

QString publicBodyWords(const InvoiceRun& run, const Invoice& invoice)
{
    if (invoice.totalPrecoComICMS <= 0 || invoice.totalValorIcms <= 0)
        return {};
    const auto shown = [&](Decimal amount) { return amount.toString(2).replace('.', run.ws.program.decimalMark); };
    return "Conforme decreto 43349 Base de Cálculo ICMS: " + shown(invoice.totalPrecoComICMS) +
           " - Valor do ICMS: " + shown(invoice.totalValorIcms);
}

QString observationWords(const InvoiceRun& run, const Invoice& invoice)
{
    return trimRight(handOverWords(run, invoice) + ' ' + suframaWords(run, invoice) + ' ' +
                     publicBodyWords(run, invoice));
}

Oid billingAddressOf(const InvoiceRun& run, Oid deliveryAddress)
{
    const Oid named = run.order.integer("CODENDCOB");
    if (isSet(named))
        return named;
    return run.isCoupon() ? deliveryAddress : oid::none;
}

void writeVolumes(Workstation& ws, const Invoice& invoice, int atMost = std::numeric_limits<int>::max())
{
    const Cursor volumes = optionalArea(ws, "itcarvolu");
    for (const Row& volume : volumes | std::views::take(atMost))
        insert(ws, ws.nhEmpresa, "CARVOLUFAT",
               {{"NUMORD", invoice.numOrd},
                {"MARCA", volume["marca"]},
                {"NUMERO", volume["numero"]},
                {"QUANTID", volume["quantidade"]},
                {"ESPECIE", volume["espec"]},
                {"PESOBRUTO", volume["pesobruto"]},
                {"PESOLIQU", volume["pesoliq"]}});
}

/// From a row of `complnf` or of ENTRCLICAD.
PostalAddress deliveryAddressIn(const Record& row)
{
    return {row.trimmed("ENDENTR"), row.trimmed("BAIRENTR"), row.trimmed("CIDENTR"), row.trimmed("CEPENTR"),
            row.trimmed("ESTENTR")};
}

void writeTypedComplement(InvoiceRun& run, const Invoice& invoice, const Record& typed, std::vector<Statement> before)
{
    Workstation& ws = run.ws;
    run.deliveryAddress = deliveryAddressIn(typed);
    run.billingAddress = billingAddressOf(run, typed.integer("CODENDENT"));

    const bool leavesToday = run.isCoupon() && typed["DTSAI"].isEmpty();
    ColumnValues row{
        {"NUMORD", invoice.numOrd},
        {"DTSAI", leavesToday ? DateTime{ws.program.mDataProc} : typed.dateTime("DTSAI")},
        {"OBSERV", QString{typed.trimmed("OBSERV") + ' ' + observationWords(run, invoice)}},
        {"CODENDENT", typed.integer("CODENDENT")},
        {"CODENDCOB", run.billingAddress},
    };
    for (const char* column : {"CIDADE", "CIDENTR"})
        row.push_back({column, run.isCheckout() ? typed.trimmed(column) : trimRight(typed.text(column))});
    for (const char* column :
         {"RAZSOC", "PESSOA",     "CGC",       "INSCREST", "ENDERECO", "BAIRRO",    "ESTADO",   "CEP",
          "FONE",   "ENDENTR",    "BAIRENTR",  "CEPENTR",  "ESTENTR",  "TIPOFRETE", "PLACA",    "UF_VEIC",
          "OBSPED", "NUMEROSELO", "SERIESELO", "IMPDTSAI", "FLAGMENS", "FLAGTEXLI", "FLAGCARVO"})
        row.push_back({column, trimRight(typed.text(column))});
    before.push_back(insertStatement("COMPLNFFAT", row));
    executeWithNextExchange(ws, ws.nhEmpresa, before);

    writeFreeText(run, invoice, WhenNothingTyped::LeaveEmpty);
    if (!run.isService())
        writeVolumes(ws, invoice);
}

struct DeliveryPlace {
    PostalAddress address;
    Oid oid = oid::none;
};

std::optional<DeliveryPlace> placeTypedOnOrder(const InvoiceRun& run)
{
    if (!run.hasOrder())
        return {};
    Statement select{"select * from ENTRCLICAD where "};
    select += run.orderKey();
    if (run.isCheckout())
        select += " and SELECIONADO in (1, 3) order by SELECIONADO";

    const Cursor typed = queryOnce(run.ws, run.ws.nhEmpresa, select);
    return typed.isEmpty() ? std::nullopt : std::optional{DeliveryPlace{deliveryAddressIn(typed)}};
}

std::optional<DeliveryPlace> registeredPlace(Workstation& ws, Oid address)
{
    if (!isSet(address))
        return {};
    const Cursor found = queryOnce(ws, ws.nhHv,
                                   {"select e.RUA, e.NUMERO, e.COMPLEMENTO, e.BAIRRO, e.CEP, c.NOME, p.SIGLA"
                                    " from ENDERECO_R e join CIDADE_R c on c.OID = e.RCIDADE"
                                    " join PROVINCIA_R p on p.OID = c.RPROVINCIA where e.OID = ?",
                                    address});
    if (found.isEmpty())
        return {};
    const QString street = found.trimmed("RUA") + ' ' + found.trimmed("NUMERO") + ' ' + found.trimmed("COMPLEMENTO");
    return DeliveryPlace{
        {street, found.trimmed("BAIRRO"), found.trimmed("NOME"), found.trimmed("CEP"), found.text("SIGLA").left(2)},
        address};
}

DeliveryPlace deliveryPlaceOf(const InvoiceRun& run)
{
    const bool isRegistered = isSet(run.order.integer("CODCLIE")) || run.isTransferToBranch();
    return (isRegistered ? registeredPlace(run.ws, run.order.integer("CODENDENT")) : placeTypedOnOrder(run))
        .value_or(DeliveryPlace{run.recipient.address});
}

QString plateOf(const InvoiceRun& run, const Record& typed)
{
    Workstation& ws = run.ws;
    if (run.onFiscalPrinter() || (!run.isCheckout() && !run.hasOrder()))
        return typed.text("PLACA");
    if (run.isCheckout() && goodsAreWeighed(ws))
        return ws.areas["CurPediCliCompl"].text("placa");
    if (isBlank(ws.branch.mCodTranPa))
        return {};

    Cursor& carriers = legacyTable(ws, "tabtran.fat");
    const KeepRow keep{carriers};
    carriers.locate("CODTRAN", ws.branch.mCodTranPa);
    return carriers.text("PLACA");
}

QString observationOf(const InvoiceRun& run, const Invoice& invoice, const Cursor& typed)
{
    if (run.onFiscalPrinter() && (run.isCheckout() || (!run.hasOrder() && !typed.isEmpty())))
        return typed.trimmed("OBSERV");
    if (run.isCheckout() || !run.hasOrder())
        return observationWords(run, invoice);

    const QString orderName = "Pedido: " + run.order.number("NUMPED").toString() + '/' + run.order.text("FILIAL");
    return run.sale.pcObsPed.value_or(orderName) + ' ' + observationWords(run, invoice);
}

/// The texts that come from the recipient and the order, as `GravNota` or as `gravnotare` cuts them.
ColumnValues recipientColumns(const InvoiceRun& run, const Invoice& invoice, const Cursor& typed)
{
    const auto cut = [&](const QString& text, int width = textWidth) {
        return run.isCheckout() ? trimRight(text) : text.trimmed().left(width);
    };
    const auto cep = [&](QString text) {
        constexpr int digits = 8;
        text = text.trimmed();
        return run.isCheckout() || text.size() <= digits ? text : text.remove('-').left(digits);
    };

    const Recipient& to = run.recipient;
    const PostalAddress& delivery = run.deliveryAddress;
    return {
        {"RAZSOC", cut(to.mrazsoc)},
        {"PESSOA", to.mpessoa},
        {"CGC", cut(to.mcgc, 20)},
        {"INSCREST", to.minscrest.trimmed().left(17)},
        {"FONE", run.isCheckout() ? to.mfone.left(24) : to.mfone.trimmed()},
        {"ENDERECO", cut(to.address.street)},
        {"BAIRRO", cut(to.address.district)},
        {"CIDADE", cut(to.address.city.trimmed())},
        {"ESTADO", to.address.state},
        {"CEP", cep(to.address.cep)},
        {"ENDENTR", cut(delivery.street)},
        {"BAIRENTR", cut(delivery.district)},
        {"CIDENTR", cut(delivery.city.trimmed())},
        {"ESTENTR", delivery.state},
        {"CEPENTR", cep(delivery.cep)},
        {"PLACA", cut(plateOf(run, typed), 8)},
        {"OBSERV", cut(observationOf(run, invoice, typed))},
    };
}

/// What the branch and the order say, unless the screens of a fiscal printer have asked for it.
ColumnValues formColumns(const InvoiceRun& run, const Record& typed)
{
    Workstation& ws = run.ws;
    ColumnValues columns{
        {"FLAGMENS", ws.branch.mImprMens},
        {"OBSPED", trimRight(run.order.text("OBS"))},
        {"FLAGCARVO", "N"},
        {"NUMEROSELO", run.branchParameter("NUMEROSELO")},
        {"SERIESELO", run.branchParameter("SERIESELO")},
        {"TIPOFRETE", run.order.text("TIPOFRETE")},
    };
    if (run.onFiscalPrinter())
        for (auto& [column, value] : columns)
            value = trimRight(typed.text(column));
    columns.push_back({"DTSAI", run.onFiscalPrinter() ? typed.dateTime("DTSAI") : DateTime{ws.program.mDataProc}});
    return columns;
}

void writeMadeComplement(InvoiceRun& run, const Invoice& invoice, const Cursor& typed, std::vector<Statement> before)
{
    Workstation& ws = run.ws;
    const DeliveryPlace place = deliveryPlaceOf(run);
    run.deliveryAddress = place.address;
    run.billingAddress = billingAddressOf(run, place.oid);

    ColumnValues row{
        {"NUMORD", invoice.numOrd},
        {"CODENDENT", place.oid},
        {"CODENDCOB", run.billingAddress},
        {"FLAGTEXLI", sameText(ws.branch.mMenLocDif, "S") ? "S" : "N"},
        {"PERICMS", 0},
        {"VALICMS", 0},
        {"VALFRETAU", 0},
        {"IMPDTSAI", typed.text("IMPDTSAI")},
        {"UF_VEIC", typed.text("UF_VEIC")},
    };
    std::ranges::copy(recipientColumns(run, invoice, typed), std::back_inserter(row));
    std::ranges::copy(formColumns(run, typed), std::back_inserter(row));

    const bool hasSeveralCfos = !run.isCheckout() && run.itemCfos.size() > 1;
    ColumnValues header{{"CFO", hasSeveralCfos ? "000" : invoice.cfo}, {"FAT", 1}};
    if (!run.onFiscalPrinter()) {
        header.push_back({"CODROTE", run.order.text("CODROTE")});
        header.push_back({"CODNATOP", run.type.nature});
    }
    before.push_back(insertStatement("COMPLNFFAT", row));
    before.push_back(updateStatement("NFSAIDACAD", header, {"NUMORD = ?", invoice.numOrd}));
    executeWithNextExchange(ws, ws.nhEmpresa, before);

    const bool printsObservation = run.order.is("TIPNOTA", "1");
    if (printsObservation || run.onFiscalPrinter())
        writeFreeText(run, invoice,
                      printsObservation && run.isCheckout() ? WhenNothingTyped::UseOrderObservation
                                                            : WhenNothingTyped::LeaveEmpty);
    if (run.onFiscalPrinter())
        writeVolumes(ws, invoice, volumesOnCoupon);
}

} // namespace

void writeComplement(InvoiceRun& run, const Invoice& invoice, std::vector<Statement> before)
{
    const Cursor typed = optionalArea(run.ws, "complnf");
    if (run.hasOrder() && !typed.isEmpty())
        writeTypedComplement(run, invoice, typed, std::move(before));
    else
        writeMadeComplement(run, invoice, typed, std::move(before));
}

ColumnValues typedTransport(const InvoiceRun& run)
{
    if (!(run.hasOrder() || run.onFiscalPrinter()) || optionalArea(run.ws, "complnf").isEmpty())
        return {};

    const Cursor transport = optionalArea(run.ws, "tmptransp");
    const bool keepsNature = !run.isCheckout() && transport["codnatop"].isEmpty();
    ColumnValues columns{{"CODNATOP", keepsNature ? run.type.nature : transport.integer("codnatop")}};
    for (const char* column : {"CODMETRA", "CODROTE", "CODTRAN", "CODTRAN2"})
        columns.push_back({column, transport.text(column)});
    return columns;
}

} // namespace korvel
