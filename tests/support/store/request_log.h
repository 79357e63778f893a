#pragma once

#include "platform/sql/connection.h"

#include <QStringList>

namespace korvel::test {

/// Passes everything on to its connection, and keeps the texts of each request that a server which takes a batch of
/// statements at once would get: a statement sent by itself, or a batch.
class RequestLog : public Connection {
public:
    explicit RequestLog(Handle inner) : inner_{std::move(inner)} {}

    QString database() const override { return inner_->database(); }
    SqlResult execute(const Statement& statement) override
    {
        requests.push_back({statement.text()});
        return inner_->execute(statement);
    }
    std::vector<SqlResult> executeBatch(std::span<const Statement> statements) override
    {
        QStringList& texts = requests.emplace_back();
        for (const Statement& statement : statements)
            texts << statement.text();
        return inner_->executeBatch(statements);
    }
    bool takesBatches() const override { return passesForBatchServer || inner_->takesBatches(); }
    std::optional<SqlError> prepare(const Statement& statement) override { return inner_->prepare(statement); }
    std::optional<SqlError> begin() override { return inner_->begin(); }
    std::optional<SqlError> commit() override { return inner_->commit(); }
    std::optional<SqlError> rollback() override { return inner_->rollback(); }

    /// The texts of the request whose first statement holds this text, in any case; none when there is no such one.
    QStringList requestOpenedBy(const QString& text) const
    {
        for (const QStringList& request : requests)
            if (request.front().contains(text, Qt::CaseInsensitive))
                return request;
        return {};
    }

    std::vector<QStringList> requests;
    /// Whether it stands for a server that takes batches, for what holds writes back only on such a server.
    bool passesForBatchServer = false;

private:
    Handle inner_;
};

} // namespace korvel::test
