/*
 * Fills `ws.branch` from the parameters stored for one branch, for the user's own branch or for
 * one that a screen has chosen. `fInicializarParametrosPorFilial` reads them through one
 * `OwnerParameters` and hands it to the steps above it. Two steps depend on earlier ones: the cost
 * correction looks up the month and year just loaded, and the blank fiscal messages are sized by
 * the note settings. The rate's kind comes from `ws.company`, which is why the company has to be
 * loaded first.
 */
#include "datalayer/format/formatting.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "shell/context/company_and_branch.h"
#include "shell/context/legacy_parameters.h"
#include "shell/context/owner_parameters.h"

namespace korvel {
namespace {

using B = BranchContext;

constexpr std::pair<QString B::*, const char*> plainTexts[] = {
    {&B::mCodBarra, "CODBARRA"},   {&B::mOrdPropria, "ORDPROPIA"},  {&B::mPadEmNFSD, "PADEMISNFSD"},
    {&B::mNumAutNF, "NUMAUTNF"},   {&B::mNumAutNFE, "NUMAUTNFE"},   {&B::mCodTranPa, "CODTRANPA"},
    {&B::mCodMetra, "CODMETRA"},   {&B::mMaiCFPImp, "MAICFPIMP"},   {&B::mMaxNFDupl, "MAXNFDUPL"},
    {&B::mDesdobDup, "DESDOBDUP"}, {&B::mCodFilDup, "CODFILDUPL"},  {&B::mNLTexLivE, "NLTEXLIVE"},
    {&B::mMenLocDif, "MENLOCDIF"}, {&B::mRemTexLiv, "REMTEXLIV"},   {&B::mNLTexLiv, "NLTEXLIV"},
    {&B::mServDifE, "SERVDIFE"},   {&B::mLinServ, "LINSERV"},       {&B::mColServ, "COLSERV"},
    {&B::mAltNroNF, "ALTNRONF"},   {&B::mImprMens, "IMPRMENS"},     {&B::mMensag, "MENSAG"},
    {&B::mSerieNFSD, "SERIENFSD"}, {&B::mPaginaNF, "PAGINANF"},     {&B::mDuplINF, "DUPLINF"},
    {&B::mAlCliNF, "ALCLINF"},     {&B::mImpFiscal, "IMPFISCAL"},   {&B::mDesdoDupl, "DESDODUPL"},
    {&B::mDiscICMS, "DISCICMS"},   {&B::mCodFisc, "CODFISC"},       {&B::mMensPag, "MENSPAG"},
    {&B::mCodMensag, "CODMENSAG"}, {&B::mUsaDtSaida, "USADTSAIDA"}, {&B::mObsSufra1, "OBSSUFRA1"},
    {&B::mObsSufra2, "OBSSUFRA2"}, {&B::mObsSufra3, "OBSSUFRA3"},   {&B::mCaracVol, "CARACVOL"},
};

constexpr std::pair<int B::*, const char*> plainNumbers[] = {
    {&B::mTamClasse, "TAMCLASSE"}, {&B::mCasas, "ARREPRECO"},     {&B::nTamDescCM, "TAMANHO_DESCRICAO_MENSAGEM_NF"},
    {&B::mCaracVolE, "CARACVOLE"}, {&B::mQuantItem, "QUANTITEM"},
};

/// Stored as an OID, and kept as the type's code.
constexpr std::pair<QString B::*, const char*> operationTypes[] = {
    {&B::mTpoTransf, "TPOTRANSF"}, {&B::mTpoOutSaiFilial, "TPOOUTSAI"}, {&B::mTpoDevolu, "TPODEVOLU"},
    {&B::mTpoVarejo, "TPOVAREJO"}, {&B::mTpoSufra, "TPOSUFRA"},
};

/// The column of TBFINANCAD for each kind of rate that may correct costs.
constexpr std::pair<Oid, const char*> rateColumns[] = {
    {18582, "INFLACAO"}, {18587, "APLICACAO"}, {18592, "FINANCIAME"}, {18597, "TAXALIVRE"}};

using Translation = std::pair<const char*, const char*>;
constexpr Translation priceListKeys[] = {{"10031", "1"}, {"10042", "2"}, {"10049", "3"}, {"10064", "4"}};
constexpr Translation issuingModes[] = {{"PADEMISNFIMEDIATA", "0"}, {"PADEMISNFEMLOTE", "1"}, {"PADEMISNFMANUAL", "2"}};

// Compares just the start of the text, so whatever follows the key is ignored, and the first
// matching entry wins. An empty result lets the caller choose the fallback; both callers keep the
// stored text.
std::optional<QString> translated(const QString& text, std::span<const Translation> table)
{
    for (const auto& [start, code] : table)
        if (beginsWith(text, start))
            return code;
    return {};
}

// These fields describe the user's own branch, so they stay as they are when a screen works for
// another one. `mChave2Prod` is read only with the `temest` module and otherwise keeps its value.
void makeDefault(Workstation& ws, Oid oid, const OwnerParameters& stored)
{
    BranchContext& branch = ws.branch;
    branch.m_rFilialDefault = oid;
    branch.mFilUsua = query(ws, ws.nhHv, {"select FILIAL from FILIALCAD where OID = ?", oid}).trimmed("FILIAL");
    branch.mPreRelac = stored.text("UTILIZA_PRECO_CLIENTE").startsWith('S');
    branch.nContaBol = stored.reference("CONTABOLETA");
    if (ws.modules.temest)
        branch.mChave2Prod = stored.number("Chave2Prod");
    branch.gcInt_CheckFech_Devolucao = stored.text("INT_CHECKFECH_DEVOLUCAO");
    branch.lImpNFServico = stored.text("EMITE_NF_SERVICO") == "S";
}

void loadProcessingMonth(Workstation& ws, const OwnerParameters& stored)
{
    BranchContext& branch = ws.branch;
    // The month is kept as text and as number: a stored "3" becomes "03" here and 3 in
    // `mMesProce`. `loadCostCorrection` compares the two texts, `mMesAux` and `mAnoAux`, with the
    // rows of the rates.
    branch.mMesAux = padLeft(stored.text("MESPROC"), 2, '0');
    branch.mMesProce = leadingNumber(branch.mMesAux).toInt();
    branch.mAnoProce = fullYear(stored.number("ANOPROC"), ws.program.yearWindow);
    branch.mAnoAux = StrZero(branch.mAnoProce, 4);
}

void loadCostCorrection(Workstation& ws)
{
    BranchContext& branch = ws.branch;
    Cursor& rates = legacyTable(ws, "tbfinan.cad");
    // Without a row for the processing month, `mTaxCusCor` keeps the value it had. The same
    // happens when the company's kind of rate is not among `rateColumns`.
    if (!rates.locate(
            [&](const Record& row) { return row.is("ANO", branch.mAnoAux) && row.is("MES", branch.mMesAux); }))
        return;
    for (const auto& [kind, column] : rateColumns)
        if (kind == ws.company.mTaxaCor)
            branch.mTaxCusCor = rates.number(column);
}

// The parameter holds the OID of a category, whose internal name gives the code: PADEMISNFEMLOTE
// becomes "1". A name that is not in the table leaves the stored text as the mode.
QString issuingMode(Workstation& ws, const QString& stored)
{
    const Cursor category =
        query(ws, ws.nhHv, {"select NOMEINTERNO from CATEGORIA where OID = ?", leadingInteger(stored)});
    return translated(category.trimmed("NOMEINTERNO"), issuingModes).value_or(stored);
}

void loadNoteSettings(Workstation& ws, const OwnerParameters& stored)
{
    // A count that reads as 0 becomes "1"; another keeps its stored text.
    const auto atLeastOne = [](const QString& count) { return leadingInteger(count) == 0 ? "1" : count; };
    BranchContext& branch = ws.branch;
    stored.fill(branch, plainTexts);
    stored.fill(branch, plainNumbers);

    const QString listKey = stored.text("CHAVELISTA");
    branch.mChaveLista = translated(listKey, priceListKeys).value_or(listKey);
    branch.mPadEmisNF = issuingMode(ws, stored.text("PADEMISNF"));
    // Held between 1 and 70: a stored 0 gives 1, and 120 gives 70.
    branch.mTamDesPro = std::clamp(stored.number("TAMDESCPRO"), 1, 70);
    branch.mDescMerc = stored.numberOr("DESCMERC", 30);
    branch.mDescMerE = stored.numberOr("DESCMERCE", 30);
    branch.mNCTexLiv = atLeastOne(stored.text("NCTEXLIV"));
    branch.mNCTexLivE = atLeastOne(stored.text("NCTEXLIVE"));
    branch.mCalcQtVol = stored.text("CALCQTVOL").startsWith('S');
}

void loadOperationTypes(Workstation& ws, const OwnerParameters& stored)
{
    Cursor& tipoper = legacyTable(ws, "tipoper.cad");
    // `locate` moves the row of `tipoper`, a cursor that other code reaches by the same name,
    // hence the guard around the loop.
    const KeepRow keep{tipoper};
    for (const auto& [member, name] : operationTypes) {
        const Oid type = stored.reference(name);
        // A reference of 0 is not searched for. It gives an empty code, as does a type that the
        // table does not list.
        ws.branch.*member = type != 0 && tipoper.locate("oid", type) ? tipoper.trimmed("tpo") : "";
    }
}

// Each list gets one entry more than its number of lines, so 30 lines give 31 entries, with
// indexes 0 to 30. A negative number counts as 0 and leaves one entry. Texts from the branch
// before are wiped.
void blankFiscalMessages(Workstation& ws)
{
    auto& defaults = ws.component<ModuleDefaults>();
    defaults.mItemMens.fill("  ", std::max(0, ws.branch.mDescMerc) + 1);
    defaults.mItemMenE.fill("  ", std::max(0, ws.branch.mDescMerE) + 1);
}

} // namespace

// Both roles write to the same `ws.branch`, so a chosen branch replaces the month, rate, note
// settings and operation types of the one before. Calling it again for the earlier branch brings
// that one's stored settings back.
void fInicializarParametrosPorFilial(Workstation& ws, Oid branch, BranchRole role)
{
    const Frame frame{ws, "fInicializarParametrosPorFilial"};
    const ReadOnce settings{ws};
    const OwnerParameters stored{ws, branch};

    if (role == BranchRole::Default)
        makeDefault(ws, branch, stored);
    loadProcessingMonth(ws, stored);
    loadCostCorrection(ws);
    loadNoteSettings(ws, stored);
    loadOperationTypes(ws, stored);
    blankFiscalMessages(ws);
}

} // namespace korvel
