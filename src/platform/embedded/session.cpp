/*
 * Runs a client's statements against SQLite. The text is parsed into a batch, and each statement
 * in it goes through `performAfresh` to the `perform` overload for its action, which usually calls
 * `compile` and then `fetch` for rows or `write` for changes. Batches are cached by text and
 * translations by the statement's address within its batch. Procedures and triggers take the same
 * path with a nested `Run` one level deeper. Row count, identity, options and transaction count
 * belong to the session and carry over from one statement to the next.
 */
#include "platform/embedded/session.h"

#include "platform/embedded/syntax/parser.h"
#include "platform/embedded/translation/definitions.h"
#include "platform/value/text.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStringDecoder>

#include <array>
#include <cstring>

namespace korvel::embedded {
namespace {

constexpr qsizetype maxBatches = 2000;
// Counted per statement, since one statement may need different translations for different
// parameters.
constexpr std::size_t maxTranslations = 32;
constexpr int maxRoutineDepth = 32;
constexpr int maxSchemaRetries = 10;

/// A text padded with blanks to the width, or cut to it. It is made at its width at once, rather than read and then
/// widened, and a blank one shares its characters.
Value paddedText(std::string_view utf8, int width)
{
    // An empty text passes this test as well, and becomes all blanks.
    if (std::ranges::all_of(utf8, [](char byte) { return byte == ' '; }))
        return blanks(width);
    // Most texts are plain ASCII and no wider than a line, where each byte is its character: the padded bytes are
    // widened at once.
    if (std::array<char, 256> line; width > 0 && width <= qsizetype(line.size()) &&
                                    std::ranges::all_of(utf8, [](char byte) { return (byte & 0x80) == 0; })) {
        const std::size_t kept = std::min(utf8.size(), std::size_t(width));
        std::memcpy(line.data(), utf8.data(), kept);
        std::memset(line.data() + kept, ' ', std::size_t(width) - kept);
        return QString::fromLatin1(line.data(), width);
    }
    // No character takes less than a byte, and what the text does not fill stays blank.
    QString text{std::max<qsizetype>(width, qsizetype(utf8.size())), u' '};
    // The buffer holds at least as many characters as there are bytes, so decoding cannot overrun
    // it. With "é" and width 3, two bytes become one character, and two of the prepared blanks
    // remain.
    QStringDecoder decoder{QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    decoder.appendToBuffer(text.data(), QByteArrayView{utf8.data(), qsizetype(utf8.size())});
    text.truncate(width);
    return text;
}

/// The values of a result's rows as its cursor's columns store them. A padded text that a column repeats (units,
/// statuses, classes, names of suppliers) shares the characters of the last one, so that a result of many thousand
/// rows makes and later frees a few of them rather than one for each row.
class ResultCells {
public:
    // Only references to both lists are kept, so the compiled statement that owns them must
    // outlive this object.
    ResultCells(const std::vector<ResultColumn>& types, const std::vector<Column>& columns)
        : types_{types}, columns_{columns}, last_(columns.size())
    {
    }

    void appendRow(const Prepared& prepared, std::vector<Value>& cells)
    {
        // The cells of all rows go into one flat list, row after row.
        for (std::size_t i = 0; i < columns_.size(); ++i)
            cells.push_back(cellOf(prepared, i));
        // Raised once the row is complete, so `rows_` is 0 throughout the first row and
        // `sharedText` knows that nothing is stored yet.
        ++rows_;
    }

private:
    /// The last text of a column, as the server gave it and as the column stores it.
    struct LastText {
        std::string utf8;
        Value value;
        int repeats = 0;
    };
    /// A column whose first rows never repeat a text is taken to hold texts of their own, such as codes.
    static constexpr int rowsToJudge = 32;

    Value cellOf(const Prepared& prepared, std::size_t i)
    {
        const SqlType type = types_[i].type;
        const bool isPadded = columns_[i].type == ColumnType::Text || type.kind == SqlType::Char;
        // When there is no UTF-8 text to be had, the value takes the general way below.
        if (const std::optional<std::string_view> utf8 = isPadded ? prepared.utf8(int(i)) : std::nullopt)
            return sharedText(*utf8, type.size, last_[i]);
        Datum datum = prepared.column(int(i));
        // A text that needs no padding is moved out as it is.
        if (QString* text = std::get_if<QString>(&datum))
            return std::move(*text);
        return toValue(datum, type);
    }

    Value sharedText(std::string_view utf8, int width, LastText& last) const
    {
        // After 32 rows without a repeat the column is no longer compared or remembered. A single
        // repeat before then keeps the sharing on for the whole result.
        if (rows_ >= rowsToJudge && last.repeats == 0)
            return korvel::embedded::paddedText(utf8, width);
        // The row check matters: `last.utf8` starts out empty, so an empty text in the first row
        // would otherwise match a value that was never made.
        if (rows_ > 0 && utf8 == last.utf8) {
            ++last.repeats;
            return last.value;
        }
        last.utf8.assign(utf8);
        last.value = korvel::embedded::paddedText(utf8, width);
        return last.value;
    }

    const std::vector<ResultColumn>& types_;
    const std::vector<Column>& columns_;
    std::vector<LastText> last_;
    int rows_ = 0;
};

/// The object that a definition creates, alters or drops.
const ast::ObjectName& subjectOf(const auto& definition)
{
    // The first member found decides, so a definition that has both a table and a name stands for
    // its table. A list is represented by its first object.
    if constexpr (requires { definition.table; })
        return definition.table;
    else if constexpr (requires { definition.objects; })
        return definition.objects.front();
    else
        return definition.name;
}

} // namespace

SqlResult Session::execute(const Statement& statement)
{
    // Holding the pointer keeps the script alive even if a routine called on the way makes
    // `remember` clear the cache.
    const BatchPtr batch = batchOf(statement);
    if (batch->script->parameterCount != std::ssize(statement.values()))
        refuse(ServerError::ParameterCount, QString{"The statement has %1 parameter(s) but %2 value(s)."}
                                                .arg(batch->script->parameterCount)
                                                .arg(statement.values().size()));
    SqlResult result;
    // Outputs start with the values passed in, so one that no procedure sets comes back unchanged.
    for (const int position : statement.outputs())
        result.outputs.push_back(statement.values()[position]);

    Run run{
        *batch, {.variables = batch->script->variables, .parameters = statement.values()}, result, statement.outputs()};
    perform(run, batch->script->statements);
    return result;
}

void Session::prepare(const Statement& statement)
{
    // Parses and translates without running, so that errors show early and a later `execute` can
    // find the translation in the same batch.
    const BatchPtr batch = batchOf(statement);
    // Later statements may rely on what the first one does.
    if (batch->script->statements.size() != 1)
        return;
    // A statement may be prepared before its values are known.
    std::vector<Value> values = statement.values();
    // Values not yet given become default ones. If the real values do not suit that translation,
    // `compile` makes another.
    values.resize(batch->script->parameterCount);
    SqlResult unused;
    Run run{*batch, {.variables = batch->script->variables, .parameters = values}, unused};
    const ast::Statement& only = batch->script->statements.front();
    if (const auto* query = std::get_if<ast::Query>(&only.action))
        compile(run, only, *query);
    else if (const auto* insert = std::get_if<ast::Insert>(&only.action))
        compile(run, only, *insert);
    else if (const auto* change = std::get_if<ast::Change>(&only.action))
        compile(run, only, *change);
}

Session::BatchPtr Session::batchOf(const Statement& statement)
{
    // A text that fails to parse throws before `remember`, so nothing is cached for it.
    if (BatchPtr known = batches_.value(statement.text()))
        return known;
    return remember(statement.text(), std::make_shared<const ast::Script>(Parser::parse(statement.text())));
}

Session::BatchPtr Session::batchOf(const ast::CreateModule& routine, const QString& schema)
{
    // The leading null character keeps a routine apart from a client statement with the same text.
    // The schema is part of the key because the same body may refer to different objects in
    // another schema. An altered routine has a new text and thus a new key.
    const QString key = QChar::Null + schema + routine.text;
    const BatchPtr known = batches_.value(key);
    return known ? known : remember(key, routine.body);
}

Session::BatchPtr Session::remember(const QString& key, std::shared_ptr<const ast::Script> script)
{
    // Only statements with lists or names written into them can fill the cache, and those in use soon return.
    if (batches_.size() >= maxBatches)
        batches_.clear();
    // Batches are shared, so clearing the cache leaves those still running intact.
    return batches_[key] = std::make_shared<Batch>(std::move(script));
}

std::shared_ptr<Session::Compiled> Session::compile(Run& run, const ast::Statement& statement, const auto& action)
{
    // The client's row limit reaches the translation of its own statements, not that of statements
    // inside routines.
    run.surroundings.rowLimit = run.depth == 0 ? rowLimit_ : 0;
    run.surroundings.identityInsert = identityInsert_;
    // A write under one of these passing options is translated for the occasion.
    const bool isUsual = std::is_same_v<decltype(action), const ast::Query&> || (rowLimit_ == 0 && !identityInsert_);

    // The address of a statement can serve as the key because the batch holds its script and does
    // not change it.
    auto& translations = run.batch.translations[&statement];
    for (const std::shared_ptr<Compiled>& known : translations) {
        // A translation may depend on the parameters, so it is reused only if it suits the present
        // ones.
        if (isUsual && known->plan.suits(run.surroundings.parameters))
            return known;
    }
    Plan plan = Translator{catalog_, run.surroundings, statement}.translate(action);
    // If translating or preparing throws, nothing has been cached yet.
    Prepared prepared{sqlite(), plan.sql};
    // Makes the bindings match the parameters SQLite knows of, as `bind` numbers them one by one.
    plan.bindings.resize(prepared.parameterCount());
    Columns columns = cursorColumns(plan.result);
    auto compiled = std::make_shared<Compiled>(std::move(plan), std::move(prepared), std::move(columns));
    if (isUsual) {
        translations.push_front(compiled);
        // New translations go in front, so the oldest drop off the end. Without `min`, `resize`
        // would fill a short list up with null pointers.
        translations.resize(std::min(translations.size(), maxTranslations));
    }
    return compiled;
}

void Session::bind(const Run& run, Compiled& compiled)
{
    int number = 0;
    // SQLite numbers parameters from 1, in the order of the bindings.
    for (const Binding& binding : compiled.plan.bindings)
        compiled.prepared.bind(++number, boundValue(run, binding));
    if (observer_) {
        Executed executed{compiled.plan.sql, {}};
        for (const Binding& binding : compiled.plan.bindings)
            executed.values.push_back(boundValue(run, binding));
        observer_(executed);
    }
}

Datum Session::boundValue(const Run& run, const Binding& binding) const
{
    // Parameters arrive as client values and are converted for each binding. Variables already
    // hold datums of their declared type.
    if (binding.source == Binding::Parameter)
        return toDatum(run.surroundings.parameters[binding.index], binding.type, binding.column);
    if (binding.source == Binding::Variable)
        return run.variables[binding.index];
    switch (SessionValue(binding.index)) {
    case SessionValue::RowCount: return rowCount_;
    case SessionValue::TransactionCount: return std::int64_t{transactionCount_};
    case SessionValue::FirstInserted: return run.firstInserted;
    case SessionValue::LastInserted: return run.lastInserted;
    default: return identity_;
    }
}

void Session::transact(ast::Transaction action)
{
    if (action == ast::Transaction::Begin) {
        // Only the outermost BEGIN opens a transaction, and further ones just count. After two
        // BEGINs, the first COMMIT merely lowers the count to 1 and the second one commits.
        if (transactionCount_ == 0) {
            control("begin");
            // If locking fails, the new transaction is abandoned and the count stays at 0.
            auto undo = qScopeGuard([this] { sqlite().abandon("rollback"); });
            catalog_.lock(Catalog::home);
            undo.dismiss();
        }
        ++transactionCount_;
        return;
    }
    if (transactionCount_ == 0)
        refuse(ServerError::NoTransaction, "The COMMIT or ROLLBACK request has no corresponding BEGIN TRANSACTION.");
    if (action == ast::Transaction::Commit) {
        // The count drops only after the commit has succeeded, so a failed commit leaves the
        // transaction open for another try or a rollback.
        if (transactionCount_ == 1)
            control("commit");
        --transactionCount_;
        return;
    }
    // A rollback ends all levels at once. The catalog is cleared because it may describe objects
    // that the rollback undoes.
    transactionCount_ = 0;
    catalog_.clear();
    // After some failures, such as a full disk, SQLite has rolled back by itself.
    if (sqlite().inTransaction())
        control("rollback");
}

void Session::control(const QString& sql)
{
    // Each control statement is prepared once per session. If preparing throws, the entry stays
    // null and is tried again next time.
    std::shared_ptr<Prepared>& prepared = controls_[sql];
    if (!prepared)
        prepared = std::make_shared<Prepared>(sqlite(), sql, Prepared::OnSchemaChange::Follow);
    if (observer_)
        observer_({sql, {}});
    prepared->step();
}

/// Does all of the work or none of it, whether or not the client has a transaction open.
void Session::atomically(const QString& schema, const std::function<void()>& work)
{
    // Has to be read before the savepoint, which itself opens a transaction when there is none.
    const bool isOutermost = !sqlite().inTransaction();
    control("savepoint work");
    auto undo = qScopeGuard([&] {
        // An inner failure undoes only its own savepoint, leaving the client's transaction open.
        // The release is needed too, because "rollback to" leaves the savepoint in place. Nested
        // uses share the name, and SQLite takes the most recent one.
        sqlite().abandon(isOutermost ? "rollback" : "rollback to work; release work");
        catalog_.clear();
    });
    catalog_.lock(schema);
    work();
    // At the outermost level this commits. The guard is still armed, so a failing release is
    // undone as well.
    control("release work");
    undo.dismiss();
}

void Session::perform(Run& run, std::span<const ast::Statement> statements)
{
    for (const ast::Statement& statement : statements) {
        try {
            performAfresh(run, statement);
        } catch (ServerError& error) {
            // Caught by reference, so that the rethrown error carries the addition. Nothing is
            // added inside routines, where the depth is above 0.
            if (run.depth == 0 && statements.size() > 1)
                error.message += QString{" (line %1)"}.arg(statement.line);
            throw;
        }
    }
}

/// Runs a statement, and translates it again when it turns out that the schema has changed under it.
void Session::performAfresh(Run& run, const ast::Statement& statement)
{
    // SQLite can roll back by itself after a failure while the session still counts a transaction.
    // Until the client rolls back, further work is refused, as it would otherwise be committed
    // piecemeal.
    if (transactionCount_ > 0 && !sqlite().inTransaction() &&
        !std::holds_alternative<ast::Transaction>(statement.action))
        refuse(ServerError::NoTransaction, "The transaction has failed and must be rolled back.");
    for (int attempt = 0; attempt < maxSchemaRetries; ++attempt) {
        try {
            return std::visit([&](const auto& action) { perform(run, statement, action); }, statement.action);
        } catch (const SchemaChanged&) {
            // Dropping the translations makes the next attempt translate against the changed
            // schema.
            run.batch.translations.erase(&statement);
        }
    }
    refuse(ServerError::Other, "The schema keeps changing while the statement runs.");
}

void Session::fetch(Run& run, Compiled& compiled, const std::function<void()>& takeRow)
{
    bind(run, compiled);
    // Resets the statement on every way out, also when `takeRow` throws, so that no read stays
    // open.
    const auto release = qScopeGuard([&] { compiled.prepared.reset(); });
    std::int64_t count = 0;
    // The limit is tested before stepping, so no row beyond it is computed. A limit of 0 means
    // none.
    for (; (rowLimit_ == 0 || count < rowLimit_) && compiled.prepared.step(); ++count)
        takeRow();
    rowCount_ = count;
}

void Session::write(Run& run, Compiled& compiled)
{
    // In format-only mode nothing is bound or run.
    if (formatOnly_)
        return;
    bind(run, compiled);
    // A single step carries out the whole write.
    compiled.prepared.step();
    run.result.rowsChanged = rowCount_ = sqlite().changes();
}

void Session::perform(Run& run, const ast::Statement& statement, const ast::Query& query)
{
    // The first SELECT of a union decides whether the query fills a table, assigns variables or
    // returns rows.
    const std::vector<ast::SelectItem>& items = query.selects.front().items;
    if (query.selects.front().into)
        return selectInto(run, statement, query);
    if (std::ranges::any_of(items, [](const ast::SelectItem& item) { return item.variable.has_value(); }))
        return assignVariables(run, statement, query);

    // No row is read then, so nothing else would tell that the columns have changed.
    if (formatOnly_)
        run.batch.translations.erase(&statement);
    const std::shared_ptr<Compiled> compiled = compile(run, statement, query);
    const std::vector<ResultColumn>& types = compiled->plan.result;
    const std::vector<Column>& columns = compiled->columns.list();
    std::vector<Value> cells;
    cells.reserve(columns.size());
    // In format-only mode the result has its columns but no rows.
    if (!formatOnly_) {
        ResultCells made{types, columns};
        fetch(run, *compiled, [&] { made.appendRow(compiled->prepared, cells); });
    }
    run.result.rows.emplace(compiled->columns, std::move(cells));
}

void Session::assignVariables(Run& run, const ast::Statement& statement, const ast::Query& query)
{
    const std::vector<ast::SelectItem>& items = query.selects.front().items;
    if (!std::ranges::all_of(items, [](const ast::SelectItem& item) { return item.variable.has_value(); }))
        refuse(ServerError::Syntax, "A SELECT that assigns to variables cannot also return data.");
    const std::shared_ptr<Compiled> compiled = compile(run, statement, query);
    // Each row overwrites the variables, so the last one counts. If there are no rows, they keep
    // their values.
    fetch(run, *compiled, [&] {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int variable = *items[i].variable;
            run.variables[variable] = convert(compiled->prepared.column(int(i)), compiled->plan.result[i].type,
                                              run.surroundings.variables[variable].type);
        }
    });
}

void Session::selectInto(Run& run, const ast::Statement& statement, const ast::Query& query)
{
    ast::DefineTable table{.isNew = true, .table = *query.selects.front().into};
    // This translation only serves to learn the names and types of the columns. The rows are
    // copied by the INSERT built below.
    for (const ResultColumn& column : Translator{catalog_, run.surroundings, statement}.translate(query).result) {
        if (column.name.isEmpty())
            refuse(ServerError::UnnamedColumn, "Each column of a SELECT INTO must have a name.");
        table.columns.push_back({column.name, column.type});
    }
    const ast::Insert insert{.target = table.table, .query = std::make_shared<const ast::Query>(query)};
    // The translation cached under this statement is the INSERT into the table just made. It must
    // not be found the next time, when the table is a new one.
    const auto forget = qScopeGuard([&] { run.batch.translations.erase(&statement); });
    // Creating and filling succeed together or not at all, so a failed copy leaves no empty table
    // behind.
    atomically(catalog_.schemaOf(table.table, Catalog::home), [&] {
        define(catalog_, table);
        write(run, *compile(run, statement, insert));
    });
}

void Session::perform(Run& run, const ast::Statement& statement, const ast::Insert& insert)
{
    const std::shared_ptr<Compiled> compiled = compile(run, statement, insert);
    const TablePtr& table = compiled->plan.target;
    const auto insertRows = [&] {
        write(run, *compiled);
        // An insert without rows, or into a table without an identity column, leaves the session's
        // last identity as it was.
        if (run.result.rowsChanged > 0 && table->hasIdentity)
            identity_ = sqlite().lastRowId();
    };
    // Without triggers, the insert is a single SQLite statement and atomic by itself.
    if (table->triggers.empty())
        return insertRows();
    // An error in a trigger also undoes the insert that fired it.
    atomically(table->schema, [&] {
        insertRows();
        fireTriggers(run, table);
    });
}

void Session::fireTriggers(const Run& run, const TablePtr& table)
{
    // What a trigger does is not what the client's statement did.
    const QScopedValueRollback keepCount{rowCount_};
    // These guards restore the session's values on leaving, also when a trigger throws.
    const QScopedValueRollback keepIdentity{identity_};
    const QScopedValueRollback noLimit{rowLimit_, 0};
    // Read before any trigger runs, since a trigger's own inserts would move it.
    const std::int64_t last = sqlite().lastRowId();
    for (const ModulePtr& trigger : table->triggers) {
        const BatchPtr body = batchOf(*trigger, table->schema);
        SqlResult unused;
        Run nested = nestedRun(run, *body, table->schema, unused);
        nested.surroundings.triggerTable = table;
        // Relies on the insert having given out consecutive row ids. With a last id of 42 and 3
        // rows, the trigger sees 40 to 42.
        nested.firstInserted = last - run.result.rowsChanged + 1;
        nested.lastInserted = last;
        perform(nested, body->script->statements);
    }
}

void Session::perform(Run& run, const ast::Statement& statement, const ast::Change& change)
{
    write(run, *compile(run, statement, change));
}

Session::Run Session::nestedRun(const Run& caller, Batch& batch, const QString& schema, SqlResult& result) const
{
    // The client's statements run at depth 0, so routines can reach depth 32. This also ends a
    // trigger that keeps firing itself.
    if (caller.depth >= maxRoutineDepth)
        refuse(ServerError::NestedTooDeeply, "Maximum stored procedure or trigger nesting level exceeded.");
    return {
        .batch = batch, .surroundings = {schema, batch.script->variables}, .result = result, .depth = caller.depth + 1};
}

void Session::perform(Run& run, const ast::Statement& statement, const ast::Execute& call)
{
    const QString schema = catalog_.schemaOf(call.procedure, run.surroundings.schema);
    const ModulePtr procedure = catalog_.module(schema, call.procedure.name);
    if (!procedure || procedure->kind != ast::ObjectKind::Procedure)
        refuse(ServerError::UnknownProcedure, "Could not find stored procedure '" + call.procedure.name + "'.");
    if (call.isOutput.size() != procedure->parameterCount)
        refuse(
            ServerError::ArgumentCount,
            QString{"Procedure %1 expects %2 parameter(s)."}.arg(call.procedure.name).arg(procedure->parameterCount));

    const BatchPtr body = batchOf(*procedure, schema);
    // The procedure writes into the caller's result, so the rows it selects reach the client.
    Run nested = nestedRun(run, *body, schema, run.result);
    if (call.arguments) {
        const std::shared_ptr<Compiled> arguments = compile(run, statement, *call.arguments);
        // The arguments are evaluated as a query in the caller's surroundings. The first variables
        // of a procedure are its parameters, and each value is converted to the declared type.
        fetch(run, *arguments, [&] {
            for (std::size_t i = 0; i < procedure->parameterCount; ++i)
                nested.variables[i] = convert(arguments->prepared.column(int(i)), arguments->plan.result[i].type,
                                              nested.surroundings.variables[i].type);
        });
    }
    atomically(schema, [&] { perform(nested, body->script->statements); });
    // Outputs are handed back only after the work has succeeded, so a failing procedure changes
    // none of the caller's variables.
    for (std::size_t i = 0; i < procedure->parameterCount; ++i) {
        if (call.isOutput[i])
            giveBack(run, call.arguments->selects.front().items[i].value,
                     {nested.variables[i], nested.surroundings.variables[i].type});
    }
}

/// Hands an output parameter of a procedure to the caller's variable, or to the client.
void Session::giveBack(Run& caller, const ast::Expression& argument, const TypedDatum& output)
{
    // A variable takes the value in its own declared type, which may differ from that of the
    // procedure's parameter.
    if (argument.kind == ast::Expression::Variable)
        caller.variables[argument.index] =
            convert(output.datum, output.type, caller.surroundings.variables[argument.index].type);
    // Output positions and `result.outputs` run in parallel, so the place found in one is the
    // index into the other. A parameter that the client did not mark as output is left alone.
    const auto wanted = std::ranges::find(caller.outputPositions, argument.index);
    if (argument.kind == ast::Expression::Parameter && wanted != caller.outputPositions.end())
        caller.result.outputs[wanted - caller.outputPositions.begin()] = toValue(output.datum, output.type);
}

void Session::perform(Run& run, const ast::Statement& statement, const ast::Block& block)
{
    // A block without a condition runs its body. Otherwise the condition is a query that holds as
    // soon as it returns a row. Either branch shares this `Run`, and so its variables and depth.
    bool holds = !block.condition;
    if (block.condition)
        fetch(run, *compile(run, statement, *block.condition), [&] { holds = true; });
    perform(run, holds ? block.body : block.otherwise);
}

void Session::perform(Run&, const ast::Statement&, const ast::SetOption& option)
{
    // The options are kept in the session, so they last beyond the batch that sets them.
    switch (option.option) {
    case ast::SetOption::RowCount: rowLimit_ = option.value; break;
    case ast::SetOption::FormatOnly: formatOnly_ = option.value != 0; break;
    case ast::SetOption::IdentityInsert: identityInsert_ = option.value != 0; break;
    case ast::SetOption::Harmless: break;
    }
}

// A ROLLBACK inside a routine becomes an error, which passes through `atomically` and so undoes
// the routine's work.
void Session::perform(Run& run, const ast::Statement&, ast::Transaction action)
{
    // A routine is atomic as it is, so its own BEGIN and COMMIT have nothing to add.
    if (run.depth == 0)
        transact(action);
    else if (action == ast::Transaction::Rollback)
        refuse(ServerError::Other, "A procedure or a trigger has rolled its work back.");
}

// Takes the actions that have no overload of their own, which are the definitions. Changing the
// catalog and the tables is one atomic step under the lock of the schema concerned.
void Session::perform(Run&, const ast::Statement&, const auto& definition)
{
    atomically(catalog_.schemaOf(subjectOf(definition), Catalog::home), [&] { define(catalog_, definition); });
}

} // namespace korvel::embedded
