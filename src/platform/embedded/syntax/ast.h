#pragma once

// The syntax tree of the T-SQL that the server knows. Names are still only names here.

#include "platform/embedded/runtime/sql_type.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

namespace korvel::embedded::ast {

struct Query;
using QueryPtr = std::shared_ptr<const Query>;

/// A value or a condition. The negative forms (NOT IN, IS NOT NULL...) are a Not around the positive one.
struct Expression {
    enum Kind {
        Null,
        Default,    ///< the keyword, in VALUES
        Number,     ///< `text`
        Text,       ///< `text`
        Parameter,  ///< the `index`th question mark
        Variable,   ///< `index` in Script::variables
        Column,     ///< `qualifier`.`text`
        Star,       ///< `qualifier`.*
        Negate,     ///< one operand
        Arithmetic, ///< two operands around `text`
        Call,       ///< the function `text`, in lower case; also @@rowcount and its kin
        Cast,       ///< one operand to `type`, in style `index`
        Case,       ///< condition, result, condition, result..., else
        CaseOf,     ///< subject, value, result, value, result..., else
        Subquery,   ///< `query`
        Compare,    ///< two operands around `text`
        And,        ///< any number of operands
        Or,         ///< any number of operands
        Not,        ///< one operand
        IsNull,     ///< one operand
        Between,    ///< subject, low, high
        In,         ///< subject, then the list or `query`
        Like,       ///< subject, pattern and perhaps the escape
        Exists,     ///< `query`
    };

    Kind kind = Null;
    QString text = {};
    std::vector<Expression> operands = {};
    QString qualifier = {};
    int index = 0;
    bool distinct = false;
    SqlType type = {};
    QueryPtr query = {};
};

struct ObjectName {
    QString database;
    QString name;

    bool isTemporary() const { return name.startsWith('#'); }
    QString toString() const { return database.isEmpty() ? name : database + ".dbo." + name; }
};

/// A table, a view or a derived table in FROM, with the way it joins those before it.
struct Source {
    enum Join { Comma, Cross, Inner, Left, Right, Full };

    Join join = Comma;
    ObjectName object;
    QueryPtr derived;
    QString alias;
    QStringList columnNames;
    std::optional<Expression> on;

    const QString& exposedName() const { return alias.isEmpty() ? object.name : alias; }
};

struct SelectItem {
    Expression value;
    QString alias;
    /// The variable of `select @v = ...`.
    std::optional<int> variable;
};

struct Select {
    /// How it adds to the selects before it: "union", "union all" or "except".
    QString setOperation;
    bool distinct = false;
    std::optional<Expression> top;
    std::vector<SelectItem> items;
    std::optional<ObjectName> into;
    std::vector<Source> from;
    std::optional<Expression> where;
    std::vector<Expression> groupBy;
    std::optional<Expression> having;
};

struct Order {
    Expression value;
    bool descending = false;
};

struct Query {
    std::vector<Select> selects;
    std::vector<Order> orderBy;
};

/// A common table expression, or the body of a view.
struct NamedQuery {
    QString name;
    QStringList columnNames;
    QueryPtr query;
};

struct Insert {
    ObjectName target;
    QStringList columns;
    std::vector<std::vector<Expression>> rows;
    QueryPtr query;
};

struct Assignment {
    QString column;
    Expression value;
};

/// An UPDATE, or without assignments a DELETE.
struct Change {
    std::optional<Expression> top;
    ObjectName target;
    std::vector<Assignment> assignments;
    std::vector<Source> from;
    std::optional<Expression> where;
};

struct ColumnDefinition {
    QString name;
    SqlType type;
    bool nullable = true;
    std::optional<Expression> defaultValue = {};
    std::optional<int> identitySeed = {};
};

struct Index {
    QString name;
    QStringList columns;
    bool unique = false;
    bool primary = false;
};

/// CREATE TABLE, or what ALTER TABLE ... ADD and CREATE INDEX add to a table.
struct DefineTable {
    bool isNew = false;
    ObjectName table;
    std::vector<ColumnDefinition> columns;
    std::vector<Index> indexes;
};

struct DropColumns {
    ObjectName table;
    QStringList columns;
};

/// The letters are those of SYSOBJECTS.TYPE.
enum class ObjectKind : char { Table = 'U', View = 'V', Procedure = 'P', Trigger = 'T' };

struct Drop {
    ObjectKind kind = ObjectKind::Table;
    std::vector<ObjectName> objects;
    bool ifExists = false;
};

struct Script;

/// A view, a procedure or an after-insert trigger. It is stored as its text and parsed again when needed.
struct CreateModule {
    ObjectKind kind = ObjectKind::View;
    ObjectName name;
    QString text;
    NamedQuery view;
    QString triggerTable;
    /// The first `parameterCount` variables of a procedure's body are its parameters.
    std::shared_ptr<const Script> body;
    std::size_t parameterCount = 0;
};

struct Execute {
    ObjectName procedure;
    /// Selects the arguments; null when there are none.
    QueryPtr arguments;
    std::vector<bool> isOutput;
};

struct SetOption {
    enum Option { RowCount, FormatOnly, IdentityInsert, Harmless };

    Option option = Harmless;
    int value = 0;
};

struct Statement;

/// IF ... ELSE, or without a condition a BEGIN ... END.
struct Block {
    /// Gives a row when the condition holds.
    QueryPtr condition;
    std::vector<Statement> body;
    std::vector<Statement> otherwise;
};

enum class Transaction { Begin, Commit, Rollback };

struct Statement {
    std::variant<Query, Insert, Change, DefineTable, DropColumns, Drop, CreateModule, Execute, SetOption, Block,
                 Transaction>
        action;
    std::vector<NamedQuery> with = {};
    int maxRecursion = 100;
    int line = 1;
};

struct Variable {
    QString name;
    SqlType type;
};

struct Script {
    std::vector<Statement> statements;
    std::vector<Variable> variables;
    /// The number of question marks.
    int parameterCount = 0;
};

} // namespace korvel::embedded::ast
