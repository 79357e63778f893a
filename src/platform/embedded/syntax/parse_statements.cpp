/*
 * Turns the tokens of one batch into statements appended to the script. statement() reads the
 * common table expressions before a statement and the option after it; action() picks a reader by
 * the first words, and IF and BEGIN lead back to statement(). SET of a variable, initial values in
 * DECLARE, EXEC arguments and IF conditions are stored as queries without a FROM, built by
 * selectOf(). Variables are looked up while reading, so a declaration has to come before its use.
 */
#include "platform/embedded/runtime/server_error.h"
#include "platform/embedded/syntax/parser.h"

namespace korvel::embedded {
namespace {

ast::Query selectOf(std::vector<ast::SelectItem> items, std::optional<ast::Expression> where = {})
{
    ast::Query query;
    query.selects.emplace_back().items = std::move(items);
    query.selects.back().where = std::move(where);
    return query;
}

} // namespace

void Parser::statementsUntilBatchEnd()
{
    while (!atBatchEnd()) {
        if (accept(";"))
            continue;
        ast::Statement next = statement();
        script_.statements.push_back(std::move(next));
    }
}

ast::Statement Parser::statement()
{
    const Nesting nesting{*this};
    ast::Statement result;
    result.line = peek().line;
    if (accept("with")) {
        do {
            const QString queryName = name();
            result.with.push_back(namedQuery());
            result.with.back().name = queryName;
        } while (accept(","));
    }
    result.action = action();
    if (accept("option")) {
        expect("(");
        expect("maxrecursion");
        result.maxRecursion = integer();
        expect(")");
    }
    accept(";");
    return result;
}

// Words the reader does not need are taken here with accept(); the others are left in place with
// sees(). So query() still finds its `select`, and deletion() can tell DELETE from TRUNCATE.
decltype(ast::Statement::action) Parser::action()
{
    if (sees("select") || sees("("))
        return query();
    if (accept("insert"))
        return insert();
    if (accept("update"))
        return update();
    if (sees("delete") || sees("truncate"))
        return deletion();
    if (accept("declare"))
        return declare();
    if (accept("set")) {
        if (peek().kind == Token::Variable)
            return assignment(variable());
        return setOption();
    }
    if (acceptAny({"exec", "execute"}))
        return execute(false);
    if (accept("{"))
        return execute(true);
    if (accept("if"))
        return conditional();
    if (accept("begin")) {
        if (acceptAny({"tran", "transaction"}))
            return ast::Transaction::Begin;
        return block();
    }
    if (sees("commit") || sees("rollback")) {
        const bool commits = take().key == "commit";
        acceptAny({"tran", "transaction"});
        return commits ? ast::Transaction::Commit : ast::Transaction::Rollback;
    }
    if (inRoutine_ && (sees("create") || sees("alter") || sees("drop")))
        unsupported("definitions inside a procedure or a trigger, whose body runs up to the next GO");
    if (sees("create"))
        return create();
    if (accept("alter"))
        return alterTable();
    // This is the last choice, so a statement that starts with an unknown word, or is missing at
    // the end of the text, fails here as a syntax error.
    expect("drop");
    return drop();
}

ast::Insert Parser::insert()
{
    ast::Insert result;
    accept("into");
    result.target = objectName();
    skipTableHints();
    // In `insert t (select ...)` the bracket opens the query; in `insert t (a, b) ...` it opens
    // the column names.
    if (!sees("select", 1) && accept("(")) {
        result.columns = nameList();
        expect(")");
    }
    if (!accept("values")) {
        result.query = std::make_shared<const ast::Query>(query());
        return result;
    }
    do {
        expect("(");
        result.rows.push_back(expressionList());
        expect(")");
    } while (accept(","));
    if (result.rows.size() > 1000)
        refuse(ServerError::ValueCount, "An INSERT statement takes at most 1000 rows of values.");
    return result;
}

ast::Change Parser::update()
{
    ast::Change result;
    result.top = top();
    result.target = objectName();
    skipTableHints();
    expect("set");
    do {
        const ast::Expression column = columnOrStar();
        if (column.kind != ast::Expression::Column)
            syntaxError();
        expect("=");
        result.assignments.push_back({column.text, sum()});
    } while (accept(","));
    result.from = from();
    result.where = clause("where");
    return result;
}

ast::Change Parser::deletion()
{
    ast::Change result;
    // TRUNCATE yields the same Change as a DELETE without TOP, FROM or WHERE.
    if (take().key == "truncate") {
        expect("table");
        result.target = objectName();
        return result;
    }
    result.top = top();
    // The first FROM merely introduces the target; a second one lists the sources, as in `delete
    // from t from t join u on ...`.
    accept("from");
    result.target = objectName();
    skipTableHints();
    result.from = from();
    result.where = clause("where");
    return result;
}

ast::Block Parser::declare()
{
    ast::Block initializers;
    do {
        // The variable is added before its initial value is read, and the values keep their
        // written order, so `declare @a int = 1, @b int = @a` can use @a for @b.
        const int declared = declareVariable();
        if (sees("="))
            initializers.body.push_back({.action = assignment(declared), .line = peek().line});
    } while (accept(","));
    return initializers;
}

// Gives the same kind of select item as `select @v = value`. The number is an index into the
// script's variables.
ast::Query Parser::assignment(int variable)
{
    expect("=");
    return selectOf({{sum(), {}, variable}});
}

ast::SetOption Parser::setOption()
{
    if (accept("rowcount"))
        return {ast::SetOption::RowCount, integer()};

    ast::SetOption result;
    if (accept("fmtonly")) {
        result.option = ast::SetOption::FormatOnly;
    } else if (accept("identity_insert")) {
        result.option = ast::SetOption::IdentityInsert;
        objectName();
    } else if (!accept("nocount")) {
        unsupported("SET " + peek().text);
    }
    result.value = accept("on");
    if (!result.value)
        expect("off");
    return result;
}

/// Reads `exec NAME a, @b output` or ODBC's `{call NAME(a, ?)}`, where any question mark may be an output.
ast::Execute Parser::execute(bool odbcCall)
{
    if (odbcCall)
        expect("call");
    ast::Execute result;
    result.procedure = objectName();
    const bool parenthesized = odbcCall && accept("(");

    std::vector<ast::SelectItem> arguments;
    // Statements need no semicolon between them, so arguments are read only if the next token can
    // start one: in `exec p select 1` the word `select` begins the next statement.
    const Token::Kind next = peek().kind;
    if (next == Token::Variable || next == Token::Number || next == Token::Text || sees("?") || sees("null") ||
        sees("-")) {
        do {
            arguments.push_back({signedTerm(), {}, {}});
            // The flags run parallel to the arguments. In an ODBC call the flag is set without
            // looking for `output`.
            result.isOutput.push_back(odbcCall || acceptAny({"output", "out"}));
        } while (accept(","));
        result.arguments = std::make_shared<const ast::Query>(selectOf(std::move(arguments)));
    }
    if (parenthesized)
        expect(")");
    if (odbcCall)
        expect("}");
    return result;
}

ast::Block Parser::conditional()
{
    ast::Block result;
    result.condition = std::make_shared<const ast::Query>(selectOf({ast::SelectItem{}}, expression()));
    result.body.push_back(statement());
    // The inner statement() has already tried for an `else`, so in `if a if b x else y` it goes to
    // the nearest IF.
    if (accept("else"))
        result.otherwise.push_back(statement());
    return result;
}

ast::Block Parser::block()
{
    ast::Block result;
    // A missing `end` cannot keep this loop running: at GO or at the end of the text, statement()
    // fails with a syntax error.
    while (!accept("end"))
        result.body.push_back(statement());
    return result;
}

} // namespace korvel::embedded
