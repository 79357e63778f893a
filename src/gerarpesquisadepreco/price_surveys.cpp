#include "gerarpesquisadepreco/price_surveys.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// The types below it come with the system; those from it on are a store's own.
constexpr Oid firstOwnType{100000};

Cursor standardSurveyTypes(Workstation& ws)
{
    return query(
        ws, ws.nhHv,
        {"select VALOR, RCALCULO, OID from TIPOPESQUISA_R where OID < ? and OID <> ?", firstOwnType, oid::none});
}

Cursor productsWithoutSurvey(Workstation& ws)
{
    return query(ws, ws.nhEmpresa,
                 "select CODPRO, CODFOR, PRECOCOMP from PRODUTOCAD where CODPRO not in (select CODIGOEXTERNO from " +
                     ws.server.rorozurirovu + "PESQUISA where CODIGOEXTERNO is not null)");
}

/// Nothing when the survey was not written, and the product is left for the next run.
std::optional<Oid> writeSurvey(Workstation& ws, const Record& product, const SurveyOptions& options)
{
    const FailureWatch watch{ws};
    const Oid supplier = product.integer("CODFOR");
    const Decimal paymentForm = numberParameter(ws, "FORMADEPAGAMENTO_FORNECEDOR", supplier);
    const DateTime now = processingMoment(ws);
    if (watch.sawFailure())
        return {};

    const Oid survey = fObterNovoOID(ws);
    const Written written = insert(ws, ws.nhHv, "PESQUISA",
                                   {{"RFORNECEDOR", supplier},
                                    {"RINSUMO", oid::none},
                                    {"RFORMADEPAGAR", paymentForm},
                                    {"RUNIDADE", oid::none},
                                    {"CRIADOEM", now},
                                    {"VALIDADE", options.validity},
                                    {"PRAZOENTREGA", 0},
                                    {"QUANTIDADEMINIMA", 1},
                                    {"VALORCUSTO", 0},
                                    {"VALORFORNECEDOR", options.listPriceIsLastCost ? product["PRECOCOMP"] : 0},
                                    {"VALORCOMPRA", 0},
                                    {"VALORVENDA", 0},
                                    {"VALORMARGEMZERO", 0},
                                    {"OFICIAL", 0},
                                    {"CODIGOEXTERNO", product["CODPRO"]},
                                    {"OID", survey}});
    return written ? std::optional{survey} : std::nullopt;
}

void writeCompositions(Workstation& ws, Oid survey, const Cursor& types)
{
    for (const Row& type : types)
        insert(ws, ws.nhHv, "COMPOSICAO",
               {{"RPESQUISA", survey},
                {"RTIPOPESQUISA", type["OID"]},
                {"RDETALHEORDEM", oid::none},
                {"RFORNECEDORCOLETA", oid::none},
                {"RCALCULO", type["RCALCULO"]},
                {"VALOR", type["VALOR"]},
                {"KVNUMORD", oid::none},
                {"KVITEM", oid::none},
                {"OID", fObterNovoOID(ws)}});
}

} // namespace

SurveyOutcome createPriceSurveys(Workstation& ws, const SurveyOptions& options, const SurveyObserver& observer)
{
    const Frame frame{ws, "createPriceSurveys"};
    const FailureWatch watch{ws};
    const ReadOnce suppliers{ws};

    const Cursor types = standardSurveyTypes(ws);
    if (types.failed())
        return SurveyOutcome::Failed;
    const Cursor products = productsWithoutSurvey(ws);
    if (products.isEmpty())
        return products.failed() ? SurveyOutcome::Failed : SurveyOutcome::NothingToDo;

    for (const Row& product : products) {
        observer({SurveyProgress::Stage::Survey, product.rowNumber(), products.rowCount()});
        // No later run would give a survey the compositions that it lacks.
        Transaction whole{ws, ws.nhHv};
        if (const std::optional<Oid> survey = writeSurvey(ws, product, options)) {
            observer({SurveyProgress::Stage::Compositions, product.rowNumber(), products.rowCount()});
            writeCompositions(ws, *survey, types);
            whole.commit();
        }
    }
    return watch.sawFailure() ? SurveyOutcome::Failed : SurveyOutcome::Created;
}

} // namespace korvel
