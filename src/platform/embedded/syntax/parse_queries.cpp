/*
 * Reads queries from the token stream into ast values, from set operations and ordering down to
 * one table name and its hints. Control passes from query() to select(), which reads the clauses
 * in their written order, and returns to query() through subquery() for derived tables. Optional
 * parts are tried with accept() or sees(), which leave the position alone on a mismatch, so a
 * reader whose keyword is absent takes nothing.
 */
#include "platform/embedded/syntax/parser.h"

namespace korvel::embedded {

ast::Query Parser::query()
{
    const Nesting nesting{*this};
    ast::Query result;
    result.selects.push_back(select());
    // The operations stay a flat list, each kept on the select to its right: `a union all b except
    // c` gives a without one, b with "union all" and c with "except".
    while (sees("union") || sees("except")) {
        QString operation = take().text.toLower();
        if (operation == "union" && accept("all"))
            operation = "union all";
        result.selects.push_back(select());
        result.selects.back().setOperation = operation;
    }
    if (accept("order")) {
        expect("by");
        do {
            ast::Expression value = sum();
            // Taking `asc` gives false and skips the test for `desc`; with neither word the order
            // is ascending too.
            result.orderBy.push_back({std::move(value), !accept("asc") && accept("desc")});
        } while (accept(","));
    }
    return result;
}

ast::QueryPtr Parser::subquery()
{
    expect("(");
    auto result = std::make_shared<const ast::Query>(query());
    expect(")");
    return result;
}

ast::Select Parser::select()
{
    if (accept("(")) {
        // This recursion bypasses query(), so it needs its own Nesting, or a long run of opening
        // brackets would go uncounted.
        const Nesting nesting{*this};
        ast::Select inner = select();
        expect(")");
        return inner;
    }
    expect("select");
    ast::Select result;
    result.distinct = !accept("all") && accept("distinct");
    result.top = top();
    do
        result.items.push_back(selectItem());
    while (accept(","));
    if (accept("into"))
        result.into = objectName();
    result.from = from();
    result.where = clause("where");
    if (accept("group")) {
        expect("by");
        result.groupBy = expressionList();
    }
    result.having = clause("having");
    return result;
}

std::optional<ast::Expression> Parser::top()
{
    if (!accept("top"))
        return {};
    if (!sees("(") && peek().kind != Token::Number)
        syntaxError();
    // A term binds tightest, so in `select top 5 * from t` the star is left for the select list
    // instead of being read as a multiplication.
    return term();
}

ast::SelectItem Parser::selectItem()
{
    ast::SelectItem item;
    // Looks past the name for the equals sign, since `a = b` in a select list names the value of b
    // and compares nothing.
    if (sees("=", 1)) {
        if (peek().kind == Token::Variable)
            item.variable = variable();
        else
            item.alias = name();
        take();
        item.value = sum();
        return item;
    }
    item.value = sum();
    if (item.value.kind != ast::Expression::Star && (accept("as") || seesName() || peek().kind == Token::Text))
        item.alias = peek().kind == Token::Text ? take().text : name();
    return item;
}

std::vector<ast::Source> Parser::from()
{
    if (!accept("from"))
        return {};
    std::vector<ast::Source> sources{source()};
    while (const auto kind = join()) {
        sources.push_back(source());
        sources.back().join = *kind;
        if (*kind != ast::Source::Comma && *kind != ast::Source::Cross) {
            expect("on");
            sources.back().on = expression();
        }
    }
    return sources;
}

std::optional<ast::Source::Join> Parser::join()
{
    using enum ast::Source::Join;
    if (accept(","))
        return Comma;
    if (accept("join"))
        return Inner;
    for (const auto& [word, kind] :
         {std::pair{"inner", Inner}, {"cross", Cross}, {"left", Left}, {"right", Right}, {"full", Full}}) {
        if (accept(word)) {
            // Relies on Right and Full being declared after Left in the enumeration, and Inner and
            // Cross before it.
            if (kind >= Left)
                accept("outer");
            expect("join");
            return kind;
        }
    }
    return {};
}

ast::Source Parser::source()
{
    ast::Source result;
    if (sees("(")) {
        result.derived = subquery();
        accept("as");
        result.alias = name();
        if (accept("(")) {
            result.columnNames = nameList();
            expect(")");
        }
        return result;
    }
    result.object = objectName();
    if (accept("as") || seesName())
        result.alias = name();
    skipTableHints();
    return result;
}

/// Readers never wait here and a transaction holds the whole database, so no locking hint changes anything.
void Parser::skipTableHints()
{
    // The bracket after `with` tells hints from a following statement such as `with x as (...)`.
    // Without `with`, the bracket must be followed by `nolock`; otherwise it may open the column
    // list of an INSERT.
    if (sees("with") && sees("(", 1))
        take();
    else if (!sees("(") || !sees("nolock", 1))
        return;
    take();
    do {
        if (!acceptAny({"nolock", "updlock", "rowlock", "holdlock", "xlock", "tablock", "tablockx", "readpast",
                        "readcommitted", "readuncommitted", "serializable"}))
            syntaxError();
    } while (accept(","));
    expect(")");
}

std::optional<ast::Expression> Parser::clause(std::string_view keyword)
{
    return accept(keyword) ? std::optional{expression()} : std::nullopt;
}

/// Reads the column names that may follow the name of a view or of a common table expression, and its query.
ast::NamedQuery Parser::namedQuery()
{
    ast::NamedQuery result;
    if (accept("(")) {
        result.columnNames = nameList();
        expect(")");
    }
    expect("as");
    result.query = sees("(") ? subquery() : std::make_shared<const ast::Query>(query());
    return result;
}

} // namespace korvel::embedded
