#pragma once

#include "datalayer/oid.h"
#include "platform/value/value.h"

namespace korvel {

/// The user's company and its parameters. A text flag is on when it is "S".
struct CompanyContext {
    Oid m_rEmpresa = 0;
    QString mEmpresa;         ///< name
    QString mRSocial;         ///< legal name
    QString mEmprAtiv = "01"; ///< code
    QString mSubDire;         ///< folder of its local files
    QString sLogotipo;
    int gnquantcaracfilial = 2; ///< width of a branch code

    // Products and prices
    QString mChaveMovim;   ///< "C": items are identified by the product code
    QString mChaveMovimFl; ///< the same, for the front store
    QString mDvProduto;    ///< product codes carry a check digit
    QString mCodEan;
    QString mCodigoPrecoCusto; ///< the ten letters that stand for the digits of a cost price
    Oid mTaxaCor = 0;          ///< the kind of rate that corrects costs
    bool glPrecoVendaDinamico = false;
    QString gcpreco_lista_oferta;
    QString gcControleLoteTonalidade; ///< lots are told apart by shade

    // Budgets and sales
    QString cProd_Fora_Est;   ///< budgets may hold products outside the stock
    QString mOrcConjunto;     ///< budgets may hold kits
    QString mParAreaVen;      ///< sales areas are restricted to the user's
    QString mLiberaCkoSemEst; ///< the checkout may sell without stock
    QString mDComissVen;
    QString msenhahistorc;
    QString gcliberacancelamentocheckoutecf;
    Oid gncondpagto_troca_posterior = 0;
    bool glbloquear_alteracao_vencimento_parcela = false;

    // Customers
    int gnDiasInativo = 0; ///< days without a purchase that make a customer idle
    QString gcTrataMensagemCliente;
    QString gcTpoChequeDevolvido;
    QString gcTipoDocCheDevolvido;
    QString mdupdev;
    QString mdescesp = "N";

    // Invoices
    QString mApuraIpi;
    QString mnovalegis = "N";
    QString gcOrdenacaoItemNF; ///< order of printed items: "L" by location, "CL" by class
    QString mseriesvalidasnfe;
    bool mnffat = false;
    bool glNF_DocDeOrigem_CP_6_Digitos = false;
    bool glBaseCalcFreteIgualBaseProd = false;
    Date gdInicioPeriodoValidoLiF; ///< the period open in the fiscal books
    Date gdTerminoPeriodoValidoLiF;
};

} // namespace korvel
