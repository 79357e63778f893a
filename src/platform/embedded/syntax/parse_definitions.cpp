/*
 * Turns CREATE, ALTER TABLE and DROP into the syntax tree by recursive descent, each method taking
 * tokens from the parser's shared position. A new table, added columns and an index all become one
 * DefineTable, where only isNew tells creation from addition. Constraint names, clustering and the
 * sort direction of index columns are read and dropped. Views, procedures and triggers are parsed
 * against a script of their own, which the parser swaps in for the outer one and swaps back
 * afterwards.
 */
#include "platform/embedded/runtime/server_error.h"
#include "platform/embedded/syntax/parser.h"

#include <utility>

namespace korvel::embedded {

decltype(ast::Statement::action) Parser::create()
{
    // Looks one token past CREATE without taking it, because createModule() needs the offset of
    // that word for the text it stores.
    if (sees("view", 1) || sees("procedure", 1) || sees("proc", 1) || sees("trigger", 1))
        return createModule();
    expect("create");
    if (!accept("table"))
        return createIndex();

    ast::DefineTable table;
    table.isNew = true;
    table.table = objectName();
    expect("(");
    tableElements(table);
    expect(")");
    return table;
}

decltype(ast::Statement::action) Parser::alterTable()
{
    expect("table");
    ast::DefineTable table;
    table.table = objectName();
    if (accept("drop")) {
        expect("column");
        return ast::DropColumns{table.table, nameList()};
    }
    expect("add");
    tableElements(table);
    return table;
}

void Parser::tableElements(ast::DefineTable& table)
{
    // A comma may stand before the closing parenthesis. A key listed here as an element names its
    // own columns, while one written after a column's type gets that column in columnDefinition().
    do {
        if (accept("constraint"))
            name();
        if (std::optional<ast::Index> index = key()) {
            index->columns = indexColumns();
            table.indexes.push_back(*index);
        } else {
            columnDefinition(table);
        }
    } while (accept(",") && !sees(")"));
}

void Parser::columnDefinition(ast::DefineTable& table)
{
    ast::ColumnDefinition column{name(), type()};
    // The options may come in any order, and a repeated one overrides the earlier, except that
    // each key adds another index.
    for (;;) {
        if (accept("constraint")) {
            name();
        } else if (accept("null")) {
            column.nullable = true;
        } else if (accept("not")) {
            expect("null");
            column.nullable = false;
        } else if (accept("default")) {
            // Takes one term with its sign, so `default -1` needs no parentheses but `default 1 +
            // 1` does.
            column.defaultValue = signedTerm();
        } else if (accept("identity")) {
            // A bare `identity` starts at 1. `identity(5, 1)` sets the seed to 5, and the second
            // number has to be 1 since the tree has no field for a step.
            column.identitySeed = 1;
            if (accept("(")) {
                column.identitySeed = integer();
                expect(",");
                if (integer() != 1)
                    unsupported("an identity step other than 1");
                expect(")");
            }
        } else if (std::optional<ast::Index> index = key()) {
            index->columns += column.name;
            table.indexes.push_back(*index);
        } else {
            break;
        }
    }
    table.columns.push_back(std::move(column));
}

// Takes no token when neither PRIMARY nor UNIQUE comes next, so callers can try it before other
// readings. The index comes back without columns, which the caller must fill in.
std::optional<ast::Index> Parser::key()
{
    ast::Index index;
    index.unique = true;
    index.primary = accept("primary");
    if (index.primary)
        expect("key");
    else if (!accept("unique"))
        return {};
    acceptAny({"clustered", "nonclustered"});
    return index;
}

QStringList Parser::indexColumns()
{
    QStringList columns;
    expect("(");
    do {
        columns += name();
        acceptAny({"asc", "desc"});
    } while (accept(","));
    expect(")");
    return columns;
}

// Starts after CREATE has been taken. isNew stays false, so the result reads as an addition to an
// existing table.
ast::DefineTable Parser::createIndex()
{
    ast::Index index;
    index.unique = accept("unique");
    acceptAny({"clustered", "nonclustered"});
    expect("index");
    index.name = name();
    expect("on");
    ast::DefineTable table;
    table.table = objectName();
    index.columns = indexColumns();
    // The included columns are parsed only to get past them; the index keeps just its key columns.
    if (accept("include"))
        indexColumns();
    table.indexes.push_back(index);
    return table;
}

ast::CreateModule Parser::createModule()
{
    const qsizetype start = take().offset;
    ast::CreateModule module;
    module.kind = objectKind();
    module.name = objectName();

    // A module sees neither the variables nor the parameters of the script around it.
    ast::Script outer = std::exchange(script_, {});
    // Variable lookup starts over at 0 along with the empty script, so indexes in the body count
    // from the module's own first variable.
    const std::size_t outerFirstVariable = std::exchange(firstVariable_, 0);
    // While this is set, term() doesn't accept a question mark as a parameter.
    inRoutine_ = true;
    if (module.kind == ast::ObjectKind::View)
        module.view = namedQuery();
    else
        routine(module);
    inRoutine_ = false;
    firstVariable_ = outerFirstVariable;
    // Hands the finished script to the module and puts the outer one back in the same step, so its
    // variables and parameter count go on where they stopped.
    module.body = std::make_shared<const ast::Script>(std::exchange(script_, std::move(outer)));

    // The text runs from CREATE up to the next token that the body did not take, including any
    // space or comment between.
    module.text = text_.mid(start, peek().offset - start);
    return module;
}

void Parser::routine(ast::CreateModule& module)
{
    if (module.kind == ast::ObjectKind::Trigger) {
        expect("on");
        module.triggerTable = objectName().name;
        if (!acceptAny({"after", "for"}) || !accept("insert"))
            unsupported("triggers other than AFTER INSERT");
    } else {
        const bool parenthesized = accept("(");
        while (peek().kind == Token::Variable) {
            declareVariable();
            // The word is accepted but not recorded, and the comma after a parameter is optional.
            acceptAny({"output", "out"});
            accept(",");
        }
        if (parenthesized)
            expect(")");
        // Counted before the body is parsed, since its own declarations join the same list. With
        // two parameters and one DECLARE, variables ends up with three entries and this stays 2.
        module.parameterCount = script_.variables.size();
    }
    expect("as");
    statementsUntilBatchEnd();
}

ast::Drop Parser::drop()
{
    ast::Drop result;
    result.kind = objectKind();
    result.ifExists = accept("if");
    if (result.ifExists)
        expect("exists");
    do
        result.objects.push_back(objectName());
    while (accept(","));
    return result;
}

// Takes the word it recognises. TABLE comes last and is required there, so any other word fails on
// it.
ast::ObjectKind Parser::objectKind()
{
    if (accept("view"))
        return ast::ObjectKind::View;
    if (acceptAny({"procedure", "proc"}))
        return ast::ObjectKind::Procedure;
    if (accept("trigger"))
        return ast::ObjectKind::Trigger;
    expect("table");
    return ast::ObjectKind::Table;
}

} // namespace korvel::embedded
