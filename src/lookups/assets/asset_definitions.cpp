/*
 * Loads a company's fixed-asset settings and derives from them the accounts of an asset and the
 * totals of its movements. Construction reads the currencies and then the charts of the authorised
 * branches. For totals, the transfers of an asset are turned into postings, each a branch and an
 * account, which are summed one by one; an asset without transfers has a single posting, taken
 * from the operation. Links between accounts come from CONTAATIVOFIXO, and a missing one is
 * oid::none.
 */
#include "lookups/assets/asset_definitions.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

constexpr int currencyNameWidth = 20;
constexpr auto transferOut = "TS";
constexpr auto transferIn = "TE";

struct FixedAssetModule {
    std::optional<tdefinicoesatf> definitions;
};

// Brings each form of an unset reference to oid::none, so that the results can be stored and
// compared alike.
Oid orNone(Oid reference)
{
    return isSet(reference) ? reference : oid::none;
}

Oid referenceParameter(Workstation& ws, const QString& name, Oid owner)
{
    return orNone(numberParameter(ws, name, owner).toInteger());
}

QString shortName(const QString& currency)
{
    return currency.left(currencyNameWidth).trimmed();
}

/// Tells whether the currency exists.
bool describe(Workstation& ws, AssetCurrency& currency)
{
    const Cursor row = query(ws, ws.nhHv, {"select NOME from MOEDA_R where OID = ?", currency.nOIDMoedaAtF});
    if (row.isEmpty())
        return false;

    currency.cNomeMoedaAtF = shortName(row.text("NOME"));
    const std::vector<CurrencyMasks>& loaded = ws.masks.currencies;
    auto found = std::ranges::find(loaded, currency.cNomeMoedaAtF, &CurrencyMasks::mnomemoe);
    // A longer name is cut, and found by its currency: two names may begin alike.
    if (found == loaded.end())
        found = std::ranges::find(loaded, currency.nOIDMoedaAtF, &CurrencyMasks::oid);
    // A currency without loaded masks still exists: its mask number and symbol keep their initial
    // values. The number counts from 1, so the third mask gives 3.
    if (found != loaded.end()) {
        currency.nIndMascMoedaAtF = static_cast<int>(found - loaded.begin()) + 1;
        currency.cSimbMoedaAtF = found->msimbmoe;
    }
    return true;
}

Cursor settingsOf(Workstation& ws, Oid account)
{
    return query(ws, ws.nhHv, {"select * from CONTAATIVOFIXO where RCONTACONTABIL = ?", account});
}

// An unset account is not looked up and gives oid::none, so links can be followed one after
// another without a test between them.
Oid relatedAccount(Workstation& ws, Oid account, const char* column)
{
    return isSet(account) ? orNone(settingsOf(ws, account).integer(column)) : oid::none;
}

// The order of the steps matters for CorrectionOfDepreciation, which takes both: from the account
// to its depreciation, and from there to the correction of that. Depreciation takes the first
// step, Correction the second, and other kinds keep the account.
Oid accountOfKind(Workstation& ws, Oid account, AssetAccountKind kind)
{
    using enum AssetAccountKind;
    if (kind == Depreciation || kind == CorrectionOfDepreciation)
        account = relatedAccount(ws, account, "RCONTAREALIZACAO");
    if (kind == Correction || kind == CorrectionOfDepreciation)
        account = relatedAccount(ws, account, "RCONTACORRECAOMONETARIA");
    return account;
}

/// On one date, the transfers out come first.
Cursor transfersOf(Workstation& ws, std::int64_t asset)
{
    // In descending order TS comes before TE. followTransfers needs this, since an entry read
    // first would close the way for the first transfer out.
    return query(ws, ws.nhEmpresa,
                 {"select FILIAL, CODOPERA, NUMCONTA, DATALANC from MOVIMENATF"
                  " where CONTROLEPATRIMONIO = ? and CODOPERA in (?) and NUMCONTA in (select RCONTACONTABIL from " +
                      ws.server.rorozurirovu + "CONTAATIVOFIXO where TIPO in (1, 4)) order by DATALANC, CODOPERA desc",
                  asset, ValueList{transferOut, transferIn}});
}

/// Where the movements of an asset are booked for a part of its life.
struct Posting {
    QString branch;
    Oid account;
};

/// The branch that the asset first left and, for each date, the first that it entered.
std::vector<Posting> followTransfers(Workstation& ws, Cursor& transfers, AssetAccountKind kind, bool isRevalued)
{
    std::vector<Posting> postings;
    std::optional<DateTime> moment;
    bool llPrimTransfSda = true;
    bool llTotTransfEnt = true;
    for (; !transfers.atEnd(); transfers.skip()) {
        // A new date admits an entry again. With TS from A and TE into B on one date, and TS from
        // B and TE into C on a later one, the postings are A, B and C: the second TS is passed
        // over, as B is there from its entry.
        if (std::exchange(moment, transfers.dateTime("DATALANC")) != transfers.dateTime("DATALANC"))
            llTotTransfEnt = true;
        const bool isOut = transfers.is("CODOPERA", transferOut);
        if (!(isOut ? llPrimTransfSda : llTotTransfEnt))
            continue;
        llPrimTransfSda = false;
        llTotTransfEnt = isOut;

        // A revalued asset moves in two rows, and the one that counts is of the account with a reserve.
        const bool isNextRow =
            isRevalued && !isSet(relatedAccount(ws, transfers.integer("NUMCONTA"), "RCONTARESERVAREAVALIACAO"));
        // The partner row is taken without the tests above, which the first row of the pair has
        // already passed. When there is no further row, nothing is posted for it.
        if (isNextRow && !transfers.skip())
            break;
        postings.push_back({transfers.text("FILIAL"), accountOfKind(ws, transfers.integer("NUMCONTA"), kind)});
    }
    return postings;
}

QString totalColumn(int currency)
{
    return "TOTAL" + QString::number(currency + 1);
}

/// ULTIMA, and the `totalColumn` of each currency, counted from 0.
Cursor sumMovements(Workstation& ws, const AssetOperation& operation, const Posting& posting,
                    const std::vector<int>& currencies)
{
    QString columns = "max(DATALANC) as ULTIMA";
    // Currencies count from 0 and columns from 1, so currency 0 gives sum(VALLANC1) as TOTAL1.
    for (const int currency : currencies)
        columns += QString{", sum(VALLANC%1) as %2"}.arg(currency + 1).arg(totalColumn(currency));

    Statement select{
        "select " + columns +
            " from MOVIMENATF where FILIAL = ? and CONTROLEPATRIMONIO = ? and CODOPERA = ? and NUMCONTA = ?",
        posting.branch, operation.tnCtrlPatrimonio, operation.tcCodOpera, posting.account};
    // With a date, the sum covers either that day alone or all that precedes it, the day itself
    // excluded. Without one, all movements of the posting count.
    if (operation.tdDataLanc)
        select += {operation.tlSaldoAnterior ? " and DATALANC < ?" : " and DATALANC = ?", *operation.tdDataLanc};

    Cursor sums = query(ws, ws.nhEmpresa, select);
    AtualizaCurSum(sums);
    return sums;
}

} // namespace

tdefinicoesatf::tdefinicoesatf(Workstation& ws)
    : cIntCont{fObterValorParametro(ws, "INTCONT", ws.company.m_rEmpresa)},
      cContItCt{fObterValorParametro(ws, "CONTITCT", ws.company.m_rEmpresa)}, ws_{ws}
{
    for (int number = 1; AssetCurrency & currency : currencies) {
        currency.nOIDMoedaAtF =
            referenceParameter(ws, "ATIVOFIXO_MOEDA" + QString::number(number++), ws.company.m_rEmpresa);
        if (isSet(currency.nOIDMoedaAtF) && describe(ws, currency))
            ++nNMoedaAtF;
    }
    readCharts();
}

void tdefinicoesatf::readCharts()
{
    const Cursor branches = query(ws_, ws_.nhHv,
                                  {"select FILIAL, OID from FILIALCAD where CODEMPRESA = ? and OID in (?)",
                                   ws_.company.mEmprAtiv, authorisedBranches(ws_)});
    for (const Row& branch : branches) {
        // The key is the branch code padded with zeros to the width of its column, so 1 becomes 01
        // in a column of two, and a lookup must pad likewise. A branch whose parameter is unset
        // gets no entry.
        const QString key = StrZero(branch.text("FILIAL"), branches.columns()[0].width);
        if (const Oid chart = referenceParameter(ws_, "PLANO_CONTABIL_ATIVO", branch.integer("OID")); isSet(chart))
            nOIDPlanoCtbFilial[key] = chart;
        if (const Oid chart = referenceParameter(ws_, "PLANO_GERENCIAL_ATIVO", branch.integer("OID")); isSet(chart))
            nOIDPlanoGerFilial[key] = chart;
    }
}

// A given account is used together with the revaluation flag of the key. Otherwise both come from
// the asset's record, which overrides that flag. An unknown asset gives an empty result; an
// account without settings gives just the flag.
AssetAccounts tdefinicoesatf::ObterContasPatrimonio(const AssetKey& asset) const
{
    Oid account = asset.tnOIDContaContabil;
    bool revalued = asset.tlTemReavaliacao;
    if (!isSet(account)) {
        if (asset.tcFilial.trimmed().isEmpty() || asset.tcCodPatri.trimmed().isEmpty())
            return {};
        const Cursor item = query(ws_, ws_.nhEmpresa,
                                  {"select NUMCONTA, ITEMREAV from CADITEMATF where FILIAL = ? and CODPATRI = ?",
                                   asset.tcFilial, asset.tcCodPatri});
        if (item.isEmpty())
            return {};
        account = item.integer("NUMCONTA");
        revalued = item.is("ITEMREAV", "S");
    }

    const Cursor settings = settingsOf(ws_, account);
    if (settings.isEmpty())
        return {.tlTemReavaliacao = revalued};
    // The correction of the depreciation belongs to the depreciation account and not to the
    // asset's own, so it takes a second reading of settings.
    const Oid depreciation = orNone(settings.integer("RCONTAREALIZACAO"));
    return {.tnOIDContaContabil = account,
            .tnOIDContaReav = revalued ? orNone(settings.integer("RCONTARESERVAREAVALIACAO")) : oid::none,
            .tnOIDContaDepr = depreciation,
            .tnOIDContaCorr = orNone(settings.integer("RCONTACORRECAOMONETARIA")),
            .tnOIDContaCorDepr = relatedAccount(ws_, depreciation, "RCONTACORRECAOMONETARIA"),
            .tnTipoDaConta = settings.number("TIPO").toInt(),
            .tlTemReavaliacao = revalued};
}

// One source is enough: the operation, this object's flag, or the current row of CadItem when that
// area is open and has the column. The answer can therefore depend on the row where the caller
// left the area.
bool tdefinicoesatf::isRevalued(const AssetOperation& operation) const
{
    const Cursor* item = ws_.areas.find("CadItem");
    return operation.tcItemReav || lTemReavaliacao || (item && item->has("ItemReav") && item->is("ItemReav", "S"));
}

void tdefinicoesatf::TotalizaOperacaoPatrimonio(const AssetOperation& operation, AssetTotals& totals) const
{
    std::vector<int> asked;
    for (int currency = 0; currency < nNMoedaAtF; ++currency)
        if (totals.tnTotLanc[currency])
            asked.push_back(currency);
    if (asked.empty())
        return;

    Cursor transfers = transfersOf(ws_, operation.tnCtrlPatrimonio);
    // A failed query must not pass for an asset without transfers, so the totals are left
    // untouched.
    if (transfers.failed())
        return;
    // With transfers, the sums are added to what the caller passed in; without them, the single
    // sum replaces it. Starting from 10, postings of 100 and 40 give 150, while one untransferred
    // sum of 40 gives 40.
    const bool adds = !transfers.isEmpty();
    const std::vector<Posting> postings =
        adds ? followTransfers(ws_, transfers, operation.tcTipoDaConta, isRevalued(operation))
             : std::vector{Posting{operation.tcFilial, operation.tnOIDConta}};

    for (const Posting& posting : postings) {
        const Cursor sums = sumMovements(ws_, operation, posting, asked);
        if (sums.number(totalColumn(asked.back())) <= 0)
            continue;
        for (const int currency : asked) {
            Decimal& total = *totals.tnTotLanc[currency];
            total = (adds ? total : Decimal{0}) + sums.number(totalColumn(currency));
        }
        // Across several postings the latest date is kept, whatever their order. A date that the
        // caller did not ask for stays absent.
        if (totals.tdUltimaData)
            totals.tdUltimaData = std::max(adds ? *totals.tdUltimaData : Date{}, sums.date("ULTIMA"));
    }
}

// Gives the optional itself, so a caller can fill it as well as test it. While it is empty,
// tmoedasatf offers no currency.
std::optional<tdefinicoesatf>& DefinicoesAtF(Workstation& ws)
{
    return ws.component<FixedAssetModule>().definitions;
}

} // namespace korvel
