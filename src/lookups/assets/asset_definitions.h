#pragma once

// The fixed-asset settings of the company, and two services of the fixed-asset module.

#include "datalayer/workstation.h"

namespace korvel {

inline constexpr int assetCurrencyCount = 5;

/// A currency in which asset values are kept.
struct AssetCurrency {
    Oid nOIDMoedaAtF = oid::none;
    QString cNomeMoedaAtF; ///< its first 20 characters; empty when the place has no currency
    QString cSimbMoedaAtF;
    /// Its place in `ws.masks.currencies`, from 1. Readers pass over a 0, which means that it has none.
    int nIndMascMoedaAtF = 0;
};

/// An asset, by its ledger account or, when that is not set, by its branch and code.
struct AssetKey {
    Oid tnOIDContaContabil = oid::none;
    bool tlTemReavaliacao = false; ///< goes with the account
    QString tcFilial;
    QString tcCodPatri;
};

/// Each is 7 when there is none, and all are when the asset or the settings of its account are missing.
struct AssetAccounts {
    Oid tnOIDContaContabil = oid::none;
    Oid tnOIDContaReav = oid::none;    ///< revaluation reserve
    Oid tnOIDContaDepr = oid::none;    ///< depreciation
    Oid tnOIDContaCorr = oid::none;    ///< monetary correction
    Oid tnOIDContaCorDepr = oid::none; ///< monetary correction of the depreciation
    int tnTipoDaConta = 0;             ///< 1 fixed asset, 2 depreciation, 3 monetary correction, 4 other
    bool tlTemReavaliacao = false;

    friend bool operator==(const AssetAccounts&, const AssetAccounts&) = default;
};

/// Which account is totalled at each branch that an asset passed through.
enum class AssetAccountKind { Own, Depreciation, Correction, CorrectionOfDepreciation };

/// The movements of one operation of one asset.
struct AssetOperation {
    std::int64_t tnCtrlPatrimonio = 0;
    QString tcCodOpera;
    // For an asset that was never transferred.
    QString tcFilial;
    Oid tnOIDConta = oid::none;
    // For one that was.
    AssetAccountKind tcTipoDaConta = AssetAccountKind::Own;
    bool tcItemReav = false; ///< it is known to be revalued
    /// Only the movements of that day or, with `tlSaldoAnterior`, those before it.
    std::optional<Date> tdDataLanc;
    bool tlSaldoAnterior = false;
};

/// The caller asks for a figure by giving it a start value.
struct AssetTotals {
    std::array<std::optional<Decimal>, assetCurrencyCount> tnTotLanc;
    std::optional<Date> tdUltimaData; ///< of the latest movement
};

/// It reads the settings once, when it is made.
class tdefinicoesatf {
public:
    explicit tdefinicoesatf(Workstation& ws);

    AssetAccounts ObterContasPatrimonio(const AssetKey& asset) const;

    /// Sets the totals of an asset without transfers. With transfers, adds those of the branch that it first left and
    /// of each one that it entered. A branch counts only when its total is above zero in the last currency that was
    /// asked for, so that without a currency nothing changes.
    void TotalizaOperacaoPatrimonio(const AssetOperation& operation, AssetTotals& totals) const;

    std::array<AssetCurrency, assetCurrencyCount> currencies;
    /// How many of them exist.
    int nNMoedaAtF = 0;
    QString cIntCont;  ///< the integration with the accounting
    QString cContItCt; ///< postings by account or by item
    // The charts of accounts and of management, by branch code ("01"), for the user's branches that have one.
    std::map<QString, Oid> nOIDPlanoCtbFilial;
    std::map<QString, Oid> nOIDPlanoGerFilial;
    /// Set by the module while it works on a revalued asset.
    bool lTemReavaliacao = false;

    // Additional data of a ledger account.
    static constexpr Oid nOID_TAXA_DEPRECIACAO{25033};
    static constexpr Oid nOID_TAXA_DEPRECIACAO_OPCIONAL{26704};

private:
    void readCharts();
    bool isRevalued(const AssetOperation& operation) const;

    Workstation& ws_;
};

/// The run's one instance; empty until the fixed-asset module has made it with `emplace(ws)`.
std::optional<tdefinicoesatf>& DefinicoesAtF(Workstation& ws);

} // namespace korvel
