/*
 * Hands out object identifiers from blocks reserved on the server, and keeps business numbers
 * unique through the CHAVEUNICA registry. fObterNovoOID() serves from the current block and calls
 * finicializaroid() when it is used up. Each registry key is a kind's prefix plus a description,
 * and fAlterarChaveUnica() claims, renames or releases it. The order number functions combine this
 * registry with the counter in PARAMETCAD: the registry decides who owns a number, and the counter
 * only suggests where to start.
 */
#include "datalayer/services/identifiers.h"

#include "datalayer/messages.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/sql/road.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

struct KindPrefix {
    KeyKind kind;
    const char* name;
    const char* prefix;
};

// The prefixes keep equal numbers of different kinds apart in the one registry. They are part of
// stored keys, so changing one would detach the entries already written.
constexpr KindPrefix kindPrefixes[] = {
    {KeyKind::NumPed, "NUMPED", "##PD##"},
    {KeyKind::NumOrd, "NUMORD", "##NO##"},
    {KeyKind::NumNfSai, "NUMNFSAI", "##NS##"},
    {KeyKind::NumNfEnt, "NUMNFENT", "##NE##"},
    {KeyKind::NumeroSelo, "NUMEROSELO", "##SL##"},
    {KeyKind::ClasProd, "CLASPROD", "##CP##"},
    {KeyKind::PediComp, "PEDICOMP", "##PC##"},
    {KeyKind::PediCompFat, "PEDICOMPFAT", "##PF##"},
    {KeyKind::LoteMontagem, "LOTEMONTAGEM", "##LT##"},
    {KeyKind::Requisicao, "REQUISICAO", "##REQUISICAO##"},
    {KeyKind::LoteInterno, "LOTEINTERNO", "##LI##"},
    {KeyKind::Previa, "PREVIA", "##PR##"},
    {KeyKind::NumNfServ, "NUMNFSERV", "##NFS##"},
    {KeyKind::OrdemMontagem, "ORDEMMONTAGEM", "##OM##"},
    {KeyKind::NumLista, "NUMLISTA", "##NL##"},
    {KeyKind::Contrato, "CONTRATO", "##CO##"},
    {KeyKind::NumNfSd, "NUMNFSD", "##NFD##"},
    {KeyKind::Atendimento, "ATENDIMENTO", "##AT##"},
    {KeyKind::NfDev, "NFDEV", "##NFDEV##"},
    {KeyKind::ReservaLote, "RESERVALOTE", "##RESERVALOTE##"},
    {KeyKind::OidHistPed, "OIDHISTPED", "##OIDHISTPED##"},
    {KeyKind::TabLoca, "TABLOCA", "##TL##"},
    {KeyKind::NumDup, "NUMDUP", "##DUP##"},
    {KeyKind::NumSerie, "NUMSERIE", "##SERIE##"},
    {KeyKind::Cgc, "CGC", "##CGC##"},
    {KeyKind::NumAto, "NUMATO", "##ATO##"},
};

// A kind without a row in the table gets no prefix, so its description is the whole key.
QString prefixOf(KeyKind kind)
{
    const auto found = std::ranges::find(kindPrefixes, kind, &KindPrefix::kind);
    return found == std::end(kindPrefixes) ? "" : found->prefix;
}

void warnAndLog(Workstation& ws, const QString& message)
{
    aviso(ws, message);
    LOGERRO(ws, message);
}

/// Oracle's own CALL statement rather than ODBC's escape, which not every driver can send to a procedure with an output
/// parameter.
Oid callOracleProcedure(Workstation& ws, const QString& procedure)
{
    const SqlResult result = run(ws, ws.nhHv, {"call " + procedure + "(?)", Output{0}});
    // An error and a missing output both become 0, which callers take as "no identifier".
    return result.error || result.outputs.empty() ? 0 : result.outputs.front().integer();
}

/// The last identifier of a new block, or 0.
Oid reserveBlock(Workstation& ws)
{
    if (!ws.server.isOracle()) {
        // The batch selects the procedure's output parameter, so it comes back as a result of one
        // row and one column.
        const Cursor last = query(ws, ws.nhHv, "declare @oid int exec ATUALOID @oid output select @oid");
        return last.isEmpty() ? 0 : last.at(0).integer();
    }
    if (const Oid last = callOracleProcedure(ws, "ATUALOID"))
        return last;
    warnAndLog(ws, "ATENÇÃO!\rO sistema não conseguiu coletar corretamente um novo OID.\r"
                   "Informe esse fato ao setor de informática de sua empresa.\r\r"
                   "O sistema irá tentar novamente coletar novo OID e caso posistivo\r"
                   "suas informações não serão perdidas e o progama prosseguirá normalmente.");
    // A second failure gives 0 as well, and finicializaroid() then ends the program.
    return callOracleProcedure(ws, "ATUALOID2");
}

// Rename finds the row by its identifier, Release by its key. Release therefore ignores the entry
// it is given.
Statement registryStatement(Oid entry, const QString& key, KeyChange change)
{
    switch (change) {
    case KeyChange::Rename: return {"update CHAVEUNICA set DESCRICAO = ? where OID = ?", key, entry};
    case KeyChange::Release: return {"delete from CHAVEUNICA where DESCRICAO = ?", key};
    case KeyChange::Claim: break;
    }
    return {"insert into CHAVEUNICA (OID, DESCRICAO) values (?, ?)", entry, key};
}

/// Not every Oracle driver numbers its errors, so there any refusal passes for a duplicate, but not for ever.
class Refusals {
public:
    bool isDuplicate(const ServerContext& server, const SqlError& error)
    {
        constexpr int oracleDuplicateKey = 1;
        constexpr int patience = 20;
        if (error.nativeNumber == SqlError::duplicateKey)
            return true;
        if (!server.isOracle() || error.number != ErrorCode::ServerFailure)
            return false;
        // A recognised duplicate returns before the count rises. Of the others, the first 19 in a
        // row pass for duplicates and the 20th is reported as a failure, so a caller that retries
        // on duplicates cannot loop for ever.
        return error.nativeNumber == oracleDuplicateKey || ++unexplained_ % patience != 0;
    }
    // Called after a success, so that only refusals with no success between them add up.
    void forget() { unexplained_ = 0; }

private:
    int unexplained_ = 0;
};

} // namespace

void finicializaroid(Workstation& ws)
{
    const Oid last = reserveBlock(ws);
    const Oid size = last > 0 ? query(ws, ws.nhHv, "select DELTA from CONTROLAOID").integer("DELTA") : 0;
    // A block larger than its last identifier would begin at 0 or below, so it is refused like a
    // failed reservation.
    if (size <= 0 || size > last) {
        const LocksReleased released{ws};
        warnAndLog(ws, "Após a segunda tentativa o sistema não conseguiu coletar\rcorretamente um novo valor de OID\r\r"
                       "O sistema será encerrado");
        throw EndProgram{1};
    }
    ws.server.m_nUltimoOid = last;
    // The server gives the end of the block: with a last identifier of 500 and a DELTA of 100,
    // this desk hands out 401 to 500.
    ws.server.m_nOidAtual = last - size + 1;
}

Oid fObterNovoOID(Workstation& ws)
{
    // After the last identifier is handed out the current one stands one past it, which marks the
    // block as used up. A new workstation state must also compare this way to get its first block.
    if (ws.server.m_nOidAtual > ws.server.m_nUltimoOid)
        finicializaroid(ws);
    return ws.server.m_nOidAtual++;
}

// The case of the name does not matter; an unknown name gives Unprefixed and no error.
KeyKind keyKindNamed(const QString& name)
{
    const auto found = std::ranges::find(kindPrefixes, name.toUpper(), &KindPrefix::name);
    return found == std::end(kindPrefixes) ? KeyKind::Unprefixed : found->kind;
}

QString registryKey(KeyKind kind, const QString& description)
{
    return prefixOf(kind) + description;
}

bool fAlterarChaveUnica(Workstation& ws, Oid entry, KeyKind kind, const QString& description, KeyChange change)
{
    const QString key = registryKey(kind, description);
    // With glECF set, a NumNfSai key that the registry already holds counts as success, and no
    // statement is sent.
    if (ws.ecf.glECF && kind == KeyKind::NumNfSai &&
        !query(ws, ws.nhHv, {"select OID from CHAVEUNICA where DESCRICAO = ?", key}).isEmpty())
        return true;

    const Statement statement = registryStatement(entry, key, change);
    // The statement goes out without a prior look at the registry, since another desk could claim
    // the key between the look and the write. Its refusal is what reveals a duplicate.
    const std::optional<SqlError> error = send(ws, ws.nhHv, statement).error;
    auto& refusals = ws.component<Refusals>();
    if (!error) {
        refusals.forget();
        return true;
    }
    // False means a duplicate, or on Oracle a refusal taken for one. Other failures are reported
    // and thrown, so callers may answer false by trying another number.
    if (refusals.isDuplicate(ws.server, *error))
        return false;

    reportFailure(ws, statement.text(), *error);
    throw RuntimeError{ErrorCode::ServerFailure, "Não foi possível registrar a chave única " + key.trimmed() + "."};
}

QString noteNumberKey(const QString& branch, const QString& number, const QString& series, std::optional<Oid> supplier)
{
    constexpr int numberWidth = 13;
    constexpr int seriesWidth = 3;
    // The padding keeps number and series from running together: number "12" with series "3"
    // differs from "1" with "23". A blank series becomes three blanks, so an empty one and a blank
    // one give the same key.
    const QString key =
        branch + padRight(trimRight(number), numberWidth) + (isBlank(series) ? blanks(seriesWidth) : series);
    return supplier ? key + QString::number(*supplier) : key;
}

std::int64_t fObterNovoNumOrd(Workstation& ws)
{
    // The number outlives each turn, so a retry goes higher even if the counter reads the same
    // again. If 42 is refused, the next try is 43, or 51 when the counter has meanwhile reached
    // 50.
    for (std::int64_t number = 0;;) {
        const Oid entry = fObterNovoOID(ws);
        const Cursor last = query(ws, ws.nh, "select NUMORD from PARAMETCAD");
        if (last.isEmpty())
            throw RuntimeError{ErrorCode::ServerFailure, "Não foi possível ler o último número de ordem."};

        // Another desk may have gone further since the read; the registry decides who keeps the number.
        number = std::max(number, last.integer("NUMORD")) + 1;
        // The condition lets the counter rise but never fall, so a slower desk cannot undo a
        // faster one's step. It is raised before the claim, so a refused number is passed over as
        // well.
        execute(ws, ws.nh, {"update PARAMETCAD set NUMORD = ? where NUMORD < ? or NUMORD is null", number, number});
        if (fAlterarChaveUnica(ws, entry, KeyKind::NumOrd, numberText(number)))
            return number;
        Mens(ws, "Numero de Ordem já Existe. Foi Gerado um Novo Número.");
    }
}

bool claimNumOrd(Workstation& ws, std::int64_t number)
{
    // The claim comes first here, because the number is the caller's own: a refused one must leave
    // the counter untouched.
    if (!fAlterarChaveUnica(ws, fObterNovoOID(ws), KeyKind::NumOrd, numberText(number)))
        return false;
    execute(ws, ws.nh, {"update PARAMETCAD set NUMORD = ? where NUMORD < ? or NUMORD is null", number, number});
    return true;
}

void releaseNumOrd(Workstation& ws, std::int64_t number)
{
    // The counter stays where it is, so fObterNovoNumOrd() goes on from there and does not return
    // to the released number. No entry is needed, as the key alone finds the row.
    fAlterarChaveUnica(ws, oid::none, KeyKind::NumOrd, numberText(number), KeyChange::Release);
}

} // namespace korvel
