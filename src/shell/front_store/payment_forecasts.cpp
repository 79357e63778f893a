#include "shell/front_store/payment_forecasts.h"

#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// Where a payment's money is kept.
struct Till {
    Oid account = oid::none;
    Oid holder = oid::none; ///< the bank above the account's agency; otherwise the account itself
};

Till tillNamed(Workstation& ws, const QString& name)
{
    if (name.isEmpty())
        return {};
    const Cursor found = query(ws, ws.nhHv,
                               {"select C.OID, B.OID as BANCO from CAIXABANCARIA_R C"
                                " left join PESSOABANCARIA_R A on A.OID = C.RESCOPO"
                                " left join PESSOABANCARIA_R B on B.OID = A.RESCOPO"
                                " where C.NOME like ?",
                                name});
    if (found.isEmpty())
        return {};
    const Oid account = found.integer("OID");
    const Oid bank = found.integer("BANCO");
    return {account, isSet(bank) ? bank : account};
}

ColumnValues forecastOf(const Record& line, const Record& document, const Till& till)
{
    // A card or a financing is owed by its administrator, who stands in the list as the document.
    const Oid family = document.integer("tipo");
    const bool isOwedByThirdParty = family == oid_tipo_car || family == oid_tipo_fin;
    return {{"DTPREV", line["dtprev"]},
            {"VALPREV", line["valprev"]},
            {"TPO", line["tpo"]},
            {"OIDCLIENTE", isOwedByThirdParty ? document.integer("oid") : oid::none},
            {"TIPODOC", isOwedByThirdParty ? family : document.integer("oid")},
            {"NUMDOC", line["numdoc"]},
            {"COMPLDOC", line["compldoc"]},
            {"LOCALPORTA", till.holder},
            {"CONTAPORTA", till.account},
            {"NUMPARC", line["numparc"]},
            {"VALPARC", line["valparc"]},
            {"TIPOPAR", line.number("numparc") > 0 ? "0" : line["tipopar"]}};
}

/// Nothing when a line could not be worked out.
std::optional<std::vector<ColumnValues>> forecastsOfScreen(Workstation& ws)
{
    const FailureWatch watch{ws};
    Cursor& lines = ws.areas["tmpForPag"];
    Cursor& documents = ws.areas["documen"];
    ws.areas.select("tmpForPag");

    std::vector<ColumnValues> forecasts;
    for (lines.goTop(); !lines.atEnd() && !watch.sawFailure(); lines.skip()) {
        if (lines["valprev"].isEmpty())
            continue;
        const QString kind = lines.trimmed("tipodoc");
        if (!documents.locate([&](const Record& document) { return document.trimmed("documen") == kind; })) {
            aviso(ws, "Tipo de documento não encontrado: " + kind + "\rA previsão de pagamentos não foi alterada.");
            return {};
        }
        forecasts.push_back(forecastOf(lines, documents, tillNamed(ws, lines.trimmed("contaporta"))));
    }
    if (watch.sawFailure())
        return {};
    return forecasts;
}

} // namespace

bool fAtualizarPrevCli(Workstation& ws, std::int64_t nNumPed)
{
    const Frame frame{ws, "fAtualizarPrevCli"};
    const auto forecasts = forecastsOfScreen(ws);
    if (!forecasts)
        return false;

    const QString& branch = ws.branch.mFilUsua;
    Transaction transaction{ws, ws.nhEmpresa};
    if (!execute(ws, ws.nhEmpresa, {"delete from PREVCLICAD where FILIAL = ? and NUMPED = ?", branch, nNumPed}))
        return false;
    for (ColumnValues forecast : *forecasts) {
        forecast.insert(forecast.begin(), {{"NUMPED", nNumPed}, {"FILIAL", branch}});
        if (!insert(ws, ws.nhEmpresa, "PREVCLICAD", forecast))
            return false;
    }
    return transaction.commit();
}

} // namespace korvel
