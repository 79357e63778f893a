#pragma once

#include "platform/embedded/inspection.h"
#include "platform/embedded/translation/translator.h"

#include <list>
#include <unordered_map>

namespace korvel::embedded {

/// The server's side of one connection: it runs scripts statement by statement, and keeps their translations.
/// Failures are thrown as ServerError.
class Session {
public:
    explicit Session(const EmbeddedOptions& options) : catalog_{options} {}

    SqlResult execute(const Statement& statement);
    void prepare(const Statement& statement);
    /// Transactions nest by counting: only the outermost commit counts, and a rollback undoes them all.
    void transact(ast::Transaction action);

    void observe(Observer observer) { observer_ = std::move(observer); }
    Sqlite& sqlite() { return catalog_.sqlite(); }
    /// See `Connection::readAhead`.
    void readAhead() { catalog_.readHome(); }

private:
    struct Compiled {
        Plan plan;
        Prepared prepared;
        Columns columns;
    };

    /// A script with the translations of its statements: one for each shape of values that it has been run with.
    struct Batch {
        std::shared_ptr<const ast::Script> script;
        std::unordered_map<const ast::Statement*, std::list<std::shared_ptr<Compiled>>> translations = {};
    };
    using BatchPtr = std::shared_ptr<Batch>;

    /// One run of a script, a procedure or a trigger.
    struct Run {
        Batch& batch;
        Surroundings surroundings;
        SqlResult& result;
        std::span<const int> outputPositions = {};
        std::vector<Datum> variables = std::vector<Datum>(batch.script->variables.size());
        std::int64_t firstInserted = 0;
        std::int64_t lastInserted = 0;
        int depth = 0;
    };

    // Translations and transactions
    BatchPtr batchOf(const Statement& statement);
    BatchPtr batchOf(const ast::CreateModule& routine, const QString& schema);
    BatchPtr remember(const QString& key, std::shared_ptr<const ast::Script> script);
    std::shared_ptr<Compiled> compile(Run& run, const ast::Statement& statement, const auto& action);
    void bind(const Run& run, Compiled& compiled);
    Datum boundValue(const Run& run, const Binding& binding) const;
    void control(const QString& sql);
    void atomically(const QString& schema, const std::function<void()>& work);

    // One `perform` for each kind of statement
    void perform(Run& run, std::span<const ast::Statement> statements);
    void perform(Run& run, const ast::Statement& statement, const ast::Query& query);
    void perform(Run& run, const ast::Statement& statement, const ast::Insert& insert);
    void perform(Run& run, const ast::Statement& statement, const ast::Change& change);
    void perform(Run& run, const ast::Statement& statement, const ast::Execute& call);
    void perform(Run& run, const ast::Statement& statement, const ast::Block& block);
    void perform(Run& run, const ast::Statement& statement, const ast::SetOption& option);
    void perform(Run& run, const ast::Statement& statement, ast::Transaction action);
    void perform(Run& run, const ast::Statement& statement, const auto& definition);
    void fetch(Run& run, Compiled& compiled, const std::function<void()>& takeRow);
    void write(Run& run, Compiled& compiled);
    void performAfresh(Run& run, const ast::Statement& statement);
    void assignVariables(Run& run, const ast::Statement& statement, const ast::Query& query);
    void fireTriggers(const Run& run, const TablePtr& table);
    static void giveBack(Run& caller, const ast::Expression& argument, const TypedDatum& output);
    void selectInto(Run& run, const ast::Statement& statement, const ast::Query& query);
    Run nestedRun(const Run& caller, Batch& batch, const QString& schema, SqlResult& result) const;

    Catalog catalog_;
    QHash<QString, BatchPtr> batches_;
    QHash<QString, std::shared_ptr<Prepared>> controls_;
    Observer observer_;
    int transactionCount_ = 0;
    int rowLimit_ = 0;
    bool formatOnly_ = false;
    bool identityInsert_ = false;
    std::int64_t rowCount_ = 0;
    Datum identity_;
};

} // namespace korvel::embedded
