#pragma once

#include "datalayer/oid.h"
#include "platform/value/value.h"

namespace korvel {

/// The working branch and its parameters. A text flag is on when it is "S".
struct BranchContext {
    Oid m_rFilialDefault = 0;
    QString mFilUsua = "  "; ///< code of the working branch
    QString mFilAtivada = "00";
    QString mestfil;          ///< its state
    int gndiffusohorario = 0; ///< hours from the server's time
    Oid nContaBol = 0;        ///< bank account of its bank slips
    Oid gnareavenfilial = 0;  ///< sales area of its front store

    // Stock and prices
    int mMesProce = 0;
    int mAnoProce = 0;
    QString mMesAux;
    QString mAnoAux;
    Decimal mTaxCusCor;     ///< monthly cost correction, in percent
    bool mPreRelac = false; ///< customer prices are in use
    int mChave2Prod = 0;
    int mTamClasse = 0;
    int mCasas = 0;
    QString mCodBarra;
    QString mOrdPropria;
    QString mChaveLista;
    QString mdigref = "N";

    // Operation types
    QString mTpoTransf;
    QString mTpoOutSaiFilial;
    QString mTpoDevolu;
    QString mTpoVarejo;
    QString mTpoSufra;
    QString ctpo_orcamento_interno;

    // Issuing and numbering
    QString mserie;
    QString mseriee;
    QString mSerieNFSD;
    QString mPadEmisNF; ///< "0" at once, "1" in a batch, "2" by hand
    QString mPadEmNFSD;
    QString mNumAutNF; ///< exit notes are numbered automatically
    QString mNumAutNFE;
    QString mAltNroNF;
    QString mAlCliNF;
    QString mUsaDtSaida;
    QString mImpFiscal;
    bool lImpNFServico = false; ///< the branch issues service notes

    // Bills
    QString mMaxNFDupl;
    QString mDesdobDup; ///< "N": instalments are numbered by digit, otherwise by letter
    QString mDesdoDupl;
    QString mCodFilDup; ///< bill numbers begin with the branch code
    QString mDuplINF;   ///< a bill without a number takes the note's

    // The invoice form
    int mDescMerc = 0;   ///< goods lines of an exit note
    int mDescMerE = 0;   ///< goods lines of an entry note
    int mQuantItem = 0;  ///< item lines of a service note
    int mTamDesPro = 1;  ///< width of a product description
    int mtamdescpro = 0; ///< the same, as stored
    int nTamDescCM = 0;  ///< width of a message text
    QString mPaginaNF;   ///< a note may run over several forms
    QString mServDifE;   ///< services are printed apart
    QString mLinServ;
    QString mColServ;
    QString mNLTexLiv; ///< lines of free text
    QString mNCTexLiv; ///< characters in each
    QString mNLTexLivE;
    QString mNCTexLivE;
    QString mRemTexLiv;
    QString mDiscICMS;
    QString mCodFisc;
    QString mMaiCFPImp; ///< fiscal classifications above this one are listed

    // Messages
    QString mMenLocDif; ///< messages go to the free text, not under the goods
    QString mImprMens;
    QString mMensag;
    QString mMensPag;
    QString mCodMensag;
    QString mObsSufra;
    QString mObsSufra1;
    QString mObsSufra2;
    QString mObsSufra3;

    // Transport
    QString mCodTranPa; ///< default carrier
    QString mCodMetra;  ///< default means of transport
    QString mCaracVol;
    int mCaracVolE = 0;
    bool mCalcQtVol = false;

    // Checkout
    QString gcInt_CheckFech_Devolucao;
    QString gcemitecupomnaofiscalentregafuturalocal;
    bool glecf_avancado = false;
};

} // namespace korvel
