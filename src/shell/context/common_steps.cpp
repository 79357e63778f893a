/*
 * Carries out the single steps of a start-up, each of which leaves its result in one of the
 * workstation's contexts. The environment comes first and gives provisional values, such as the
 * local date that `readProcessingDate` replaces by the server's. Tables are opened into
 * `ws.areas`, where later steps find them by name, so `hasOption` needs `openOptionTable` before
 * it. The steps that take a `StartUp` do less for the front store.
 */
#include "shell/context/common_steps.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "shell/context/legacy_parameters.h"

namespace korvel {
namespace {

/// From 1; 0 when the currency is not listed.
int placeOf(const std::vector<CurrencyMasks>& currencies, Oid currency)
{
    // The place depends on the order in which the list was filled, so it holds only until the list
    // is read again.
    const auto found = std::ranges::find(currencies, currency, &CurrencyMasks::oid);
    return found == currencies.end() ? 0 : static_cast<int>(found - currencies.begin()) + 1;
}

bool hasFinancialActSeed(Workstation& ws)
{
    // The existence test must come first: `&&` then skips the count, which would fail on a server
    // without the table.
    return tableExists(ws, ws.nhHv, "SEMENTE") &&
           query(ws, ws.nhHv, "select count(*) as QTD from SEMENTE where TIPO = 'ATOFINANCEIRO'").integer("QTD") > 0;
}

} // namespace

void readEnvironment(Workstation& ws)
{
    const QString usertype = qEnvironmentVariable("USERTYPE");
    ws.program.usertype = usertype.isEmpty() ? "CLIENTE" : usertype;
    ws.program.mDataProc = Date{ws.clock->now().date()};
    ws.printing.mCodTerm = qEnvironmentVariable("ESTACAO");
    // USERNAME counts only when USER is not set at all; a USER that is set but empty stays empty.
    // The name is cut to eight characters, so "operador01" gives "operador".
    ws.user.p_usuario = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME")).left(8);
}

void readProcessingDate(Workstation& ws)
{
    if (const DateTime now = fObterDataHora(ws); !now.isEmpty())
        ws.program.mDataProc = now.date();
}

Cursor& requireTable(Workstation& ws, const QString& name)
{
    if (!abrearq(ws, name))
        throw EndProgram{1};
    // `abrearq` leaves the table it opened selected, so this is the cursor of `name`.
    return *ws.areas.selected();
}

bool openOptionTable(Workstation& ws)
{
    if (!abrearq(ws, "opcsist.cad")) {
        aviso(ws, "Arquivo de Opções não está disponível!");
        return false;
    }
    ws.areas["opcsist"].addIndex("opcsist1", {"CODSIS", "CODOPC"});
    return true;
}

bool hasOption(Workstation& ws, const QString& module, const QString& option)
{
    // Both columns must match in the same row. The search moves the row of `opcsist`.
    return ws.areas["opcsist"].locate(
        [&](const Record& row) { return row.is("CODSIS", module) && row.is("CODOPC", option); });
}

bool openOperationTypes(Workstation& ws)
{
    if (!abrearq(ws, "tipoper.cad")) {
        aviso(ws, "Arquivo de Tipo de Operações não está disponível!");
        return false;
    }
    ws.areas["tipoper"].addIndex("tipoper1", {"tpo"});
    return true;
}

int yearToleranceOf(const Record& paramet)
{
    // The default stands in for a missing column only. A stored 0 is returned as it is, which lets
    // `CriaAnoTol` notice it and ask for a tolerance.
    return paramet.has("ANOTOL") ? paramet.number("ANOTOL").toInt() : defaultYearTolerance;
}

void loadYearWindow(Workstation& ws, const Record& paramet)
{
    // Both start out equal; `CriaAnoTol` may change `mAnoTol` later without touching the window.
    ws.program.yearWindow = ws.program.mAnoTol = yearToleranceOf(paramet);
}

void loadPrinterControls(Workstation& ws, const Record& paramet)
{
    PrintContext& printing = ws.printing;
    printing.mcarver = paramet.text("CARVER");
    readNumbered(paramet, "CARHORIZ", printing.mcarhoriz);
    readNumbered(paramet, "CARVERT", printing.mcarvert);
    readNumbered(paramet, "CARLETRA", printing.mcarletra);
    ws.component<LegacyParameters>().mEnter = paramet.trimmed("ENTER");
}

void loadPrinters(Workstation& ws)
{
    // The lists are made when first shown (`printerChoices`). A spool printer is enough to know that a printer is
    // installed, and then the start does not wait for the print server.
    ws.printing.aWinImp.clear();
    ws.printing.aInstImp.clear();
    Printers& printers = ws.component<Printers>();
    if (printers.hasSpoolPrinter() || !printers.installed().empty())
        return;
    aviso(ws, "Nenhuma impressora se encontra instalada no windows.\r"
              "O dispositivo de impressão será o padrão para qualquer\r"
              "relatório, até que alguma impressora seja instalada.");
}

void loadCurrencyMasks(Workstation& ws, StartUp startUp)
{
    MaskContext& masks = ws.masks;
    masks.mMoedaAtiv = numberParameter(ws, "MOEDA1").toInteger();
    masks.mmoedaven2 = numberParameter(ws, "MOEDA2").toInteger();

    Statement select{"select * from MOEDA_R"};
    if (startUp == StartUp::FrontStore)
        select += {" where OID <> ?", oid::none};

    masks.currencies.clear();
    for (const Row& currency : ws.areas.open("Moeda", query(ws, ws.nhHv, select))) {
        // A negative count would make no sense as the length of the mask's tail, so it becomes 0.
        // With 2 the mask ends in ".99"; with 0 it ends in the point.
        const int decimals = std::max(0, currency.number("CASASDECIMAIS").toInt());
        masks.currencies.push_back({currency.integer("OID"), currency.trimmed("SIMBOLO"), currency.trimmed("NOME"),
                                    "999,999,999,999." + QString{decimals, QChar{'9'}}, decimals});
    }
    // Taken while the list is still as read, so that later changes to `currencies` do not reach
    // it.
    masks.savedCurrencies = masks.currencies;
    // An active currency that is not listed falls back to the first place. The second currency has
    // no such fallback: its place stays 0 when it is not found.
    masks.mMoedVetor = std::max(1, placeOf(masks.currencies, masks.mMoedaAtiv));
    if (startUp == StartUp::BackOffice)
        masks.mmoedvetor2 = placeOf(masks.currencies, masks.mmoedaven2);
}

void loadBranchCodeWidth(Workstation& ws)
{
    const int width = numberParameter(ws, "TAMANHO_CODIGO_FILIAL").toInt();
    // A parameter that reads as 0 means two characters.
    ws.company.gnquantcaracfilial = width == 0 ? 2 : width;
}

void loadDecimalMark(Workstation& ws)
{
    // The parameter is read for the user, so `m_rUsuario` has to be set before. A mark other than
    // a point or a comma is still kept in `cponto`, while the run's decimal mark stays as it was.
    const QString mark = fObterValorParametro(ws, "SEPARADOR_DECIMAL", ws.user.m_rUsuario);
    ws.user.cponto = mark;
    if (mark == "." || mark == ",")
        ws.program.decimalMark = mark.front();
}

void probeSchema(Workstation& ws, StartUp startUp)
{
    ServerContext& server = ws.server;
    server.lgsementeatofinan = hasFinancialActSeed(ws);
    server.gltemdocumentoaux = tableExists(ws, ws.nhHv, "DOCUMENTO_AUX");
    // The three flags below keep their values in the front store.
    if (startUp == StartUp::FrontStore)
        return;
    server.gltemnfsaitraco = tableExists(ws, ws.nhHv, "NFSAIDATRACO");
    server.gltemitnfsaitraco = tableExists(ws, ws.nhHv, "ITNFSAITRACO");
    server.gltemcomplnfsaida = tableExists(ws, ws.nhHv, "COMPLEMENTONFSAIDA");
}

} // namespace korvel
