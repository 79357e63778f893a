#pragma once

#include "platform/embedded/translation/plan.h"
#include "platform/embedded/translation/scalar.h"

#include <QSet>

namespace korvel::embedded {

/// What a statement's meaning depends on, beside the catalogue.
struct Surroundings {
    /// Where bare names lie.
    QString schema = Catalog::home;
    std::span<const ast::Variable> variables = {};
    std::span<const Value> parameters = {};
    /// In a trigger, the table behind `inserted`.
    TablePtr triggerTable = {};
    /// SET ROWCOUNT, for writes; 0 is no limit.
    int rowLimit = 0;
    bool identityInsert = false;
};

/// Translates one statement from T-SQL to SQLite's dialect: it resolves every name, gives every value its type, and
/// refuses what SQL Server would. Views and common table expressions are written out in place. Nothing is left for
/// SQLite to resolve: tables are t1, t2..., and a query's columns c0, c1... and row keys r0, r1...
class Translator {
public:
    Translator(Catalog& catalog, const Surroundings& surroundings, const ast::Statement& statement);

    Plan translate(const ast::Query& query);
    Plan translate(const ast::Insert& insert);
    Plan translate(const ast::Change& change);
    /// Checks the body of a view.
    void check(const ast::NamedQuery& view);
    /// A column's DEFAULT.
    QString defaultValue(const ast::Expression& value, const TableColumn& column);

private:
    struct Field {
        QString name;
        Scalar value;
    };

    /// A table, a view or a derived table, as the query around it sees it.
    struct Relation {
        QString name = {};
        /// Its text in FROM.
        QString sql = {};
        std::vector<Field> fields = {};
        /// Together they tell its rows apart; none when its rows are not those of tables.
        std::vector<RowKey> keys = {};
        bool isView = false;
    };

    /// The names in reach of one SELECT, and what its expressions have shown so far.
    struct Scope {
        Scope* outer = nullptr;
        std::vector<Relation> relations = {};
        /// An ON does not see past the last comma.
        std::size_t firstVisible = 0;
        bool keysAreComplete = true;
        bool hasRangeCondition = false;
        bool allowsAggregates = false;
        bool hasAggregate = false;
        QSet<QString> groupKeys = {};
        /// The columns used outside any aggregate and any group key.
        QStringList ungrouped = {};
    };

    /// A translated query. The columns stay apart from the rest, so that their user can still convert them.
    struct Rows {
        std::vector<Field> fields = {};
        std::vector<RowKey> keys = {};
        bool distinct = false;
        /// From FROM onwards.
        QString clauses = {};
        bool atMostOne = false;

        QString sql(bool withKeys = false) const;
    };

    /// Whether a query's reader sees the order of its rows.
    enum class Order { Matters, Ignored };

    /// Where the names of tables are looked up.
    struct Namespace {
        QString schema;
        std::span<const ast::NamedQuery> commonTables = {};
        /// Inside a recursive common table expression: what its own name stands for.
        const Relation* recursion = nullptr;
    };

    // translate_expressions.cpp
    Plan finish(QString sql);
    QString bind(const Binding& binding);
    Scalar value(const ast::Expression& expression);
    Scalar uncheckedValue(const ast::Expression& expression);
    Scalar variable(int position);
    Scalar parameter(int position);
    Scalar sessionValue(SessionValue which);
    Scalar column(const ast::Expression& reference);
    Scalar use(const Field& field, Scope& owner);
    Scalar call(const ast::Expression& call);
    Scalar aggregate(const ast::Expression& call);
    Scalar choice(const ast::Expression& choice);
    Rows singleColumn(const ast::Query& query);
    Scalar subquery(const ast::Query& query);

    // translate_conditions.cpp
    QString condition(const ast::Expression& expression);
    QString junction(const ast::Expression& expression, const QString& word);
    QString inList(const ast::Expression& in);
    QString inQuery(const ast::Expression& in);
    QString like(const ast::Expression& like);

    // translate_queries.cpp
    Rows query(const ast::Query& query, Order order, Scope* outer);
    Rows select(const ast::Select& select, std::span<const ast::Order> orderBy, Order order, Scope* outer);
    Rows compound(const ast::Query& query, Order order, Scope* outer);
    Rows wrapped(const Rows& rows);
    QString where(const std::optional<ast::Expression>& condition);
    QString groupBy(const std::vector<ast::Expression>& keys);
    std::vector<Field> selectList(const std::vector<ast::SelectItem>& items);
    static std::optional<int> selectedPosition(const ast::Expression& key, const std::vector<Field>& fields);
    QString orderBy(std::span<const ast::Order> keys, const Rows& rows);
    QString insertionOrder(const Rows& rows, bool hasRangeCondition) const;
    QString limit(const std::optional<ast::Expression>& top, int rowLimit = 0);

    // translate_sources.cpp
    QString newAlias();
    QString from(std::span<const ast::Source> sources);
    QString outerJoinToView(const ast::Expression& on);
    Relation relation(const ast::Source& source);
    Relation named(const ast::ObjectName& object);
    Relation tableRelation(const TablePtr& table);
    Relation derived(const Rows& rows, const QStringList& columnNames);
    Relation view(const ast::NamedQuery& view, const QString& schema);
    Relation commonTable(std::size_t position);
    Relation recursiveTable(const ast::NamedQuery& table);
    Relation systemObjects(const QString& schema);
    Relation insertedRows();

    // translate_writes.cpp
    static std::vector<Scalar> writtenColumns(const Relation& target, const QStringList& names);
    QString storedValue(const ast::Expression& expression, const TableColumn& column);
    QString insertedValues(const ast::Insert& insert, const std::vector<Scalar>& columns);
    Plan update(const ast::Change& change, const Relation& target, const QString& fromClause, const QString& filter,
                bool isPlain);

    Catalog& catalog_;
    const Surroundings& surroundings_;
    int maxRecursion_;
    Namespace names_;
    Scope outermost_;
    Scope* scope_ = &outermost_;
    Plan plan_;
    /// The SQL of each parameter, variable and session value that is already bound.
    QHash<std::pair<int, int>, QString> placeholders_;
    int aliasCount_ = 0;
    int viewDepth_ = 0;
};

inline bool sameName(const QString& left, const QString& right)
{
    return left.size() == right.size() && left.compare(right, Qt::CaseInsensitive) == 0;
}

} // namespace korvel::embedded
