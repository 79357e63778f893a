#include "datalayer/sql/road.h"
#include "datalayer/sql/sql.h"

namespace korvel {

namespace {

/// What the nested scopes of one connection share.
struct OpenTransaction {
    int scopes = 0;
    bool isRunning = false; ///< begun on the server, and not ended since
    bool isDoomed = false;
    Oid blockAtStart = 0;
};

struct OpenTransactions {
    std::map<Connection*, OpenTransaction> byConnection;
    int releases = 0;
};

std::optional<SqlError> begin(Workstation& ws, Connection& connection, OpenTransaction& open)
{
    std::optional<SqlError> error = connection.begin();
    open.isRunning = !error;
    open.blockAtStart = ws.server.m_nUltimoOid;
    return error;
}

void rollBack(Workstation& ws, Connection& connection, OpenTransaction& open)
{
    sendHeldWrites(ws);
    open.isDoomed = true;
    if (!std::exchange(open.isRunning, false))
        return;

    // A rollback fails only when the server has ended the transaction, or the connection, by itself.
    connection.rollback();
    forgetAllReads(ws);
    // A block of identifiers reserved in the meantime is free again on the server, which will give it to another desk.
    if (&connection == ws.nhHv.get() && ws.server.m_nUltimoOid != open.blockAtStart) {
        ws.server.m_nOidAtual = 1;
        ws.server.m_nUltimoOid = 0;
    }
}

} // namespace

/// Writes held back go before a transaction begins, and their failures are not its own.
struct HeldWritesSent {
    explicit HeldWritesSent(Workstation& ws) { sendHeldWrites(ws); }
};

struct Transaction::Data {
    Workstation& ws;
    Handle handle;
    HeldWritesSent before{ws};
    FailureWatch watch{ws};
    bool isOver = false;

    OpenTransaction& open() { return ws.component<OpenTransactions>().byConnection[handle.get()]; }

    void leave()
    {
        isOver = true;
        if (--open().scopes == 0)
            ws.component<OpenTransactions>().byConnection.erase(handle.get());
    }
};

Transaction::Transaction(Workstation& ws, Handle handle) : data_{std::make_unique<Data>(ws, std::move(handle))}
{
    if (!data_->handle)
        throw RuntimeError{ErrorCode::InvalidArgument, "Transação sem conexão com o banco de dados."};

    // When this fails, the first statement tries again and reports the failure as its own.
    if (++data_->open().scopes == 1)
        begin(ws, *data_->handle, data_->open());
}

Transaction::~Transaction()
{
    if (data_->isOver)
        return;
    rollBack(data_->ws, *data_->handle, data_->open());
    data_->leave();
}

bool Transaction::commit()
{
    if (data_->isOver)
        return false;

    sendHeldWrites(data_->ws);
    OpenTransaction& open = data_->open();
    const bool isSound = !open.isDoomed && !data_->watch.sawFailure();
    std::optional<SqlError> error;
    if (isSound && open.scopes == 1 && open.isRunning)
        error = data_->handle->commit();
    if (!isSound || error)
        rollBack(data_->ws, *data_->handle, open);
    data_->leave();

    if (error)
        reportFailure(data_->ws, "commit", *error);
    return isSound && !error;
}

LocksReleased::LocksReleased(Workstation& ws) : ws_{ws}
{
    auto& transactions = ws_.component<OpenTransactions>();
    ++transactions.releases;
    for (auto& [connection, open] : transactions.byConnection)
        rollBack(ws_, *connection, open);
}

LocksReleased::~LocksReleased()
{
    --ws_.component<OpenTransactions>().releases;
}

std::optional<SqlError> resumeTransaction(Workstation& ws, Connection& connection)
{
    auto& transactions = ws.component<OpenTransactions>();
    const auto open = transactions.byConnection.find(&connection);
    if (open == transactions.byConnection.end() || open->second.isRunning || transactions.releases > 0)
        return {};
    return begin(ws, connection, open->second);
}

} // namespace korvel
