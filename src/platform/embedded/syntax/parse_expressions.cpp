/*
 * Parses values and conditions by recursive descent, with one method for each level of precedence.
 * From loosest to tightest these are OR, AND, NOT, comparisons, addition, multiplication, sign and
 * term, and a parenthesis in term() starts again at the top. Both sorts share the Expression type,
 * so the grammar alone decides where a condition may stand: lists, arguments and CASE results are
 * read with sum(), which takes one only in parentheses. Question marks are numbered as they are
 * met, so tokens must be read in source order.
 */
#include "platform/embedded/syntax/parser.h"

namespace korvel::embedded {

using ast::Expression;

namespace {

/// An initializer list would copy the subtrees.
Expression node(Expression::Kind kind, QString text, auto... operands)
{
    Expression result{kind, std::move(text)};
    (result.operands.push_back(std::move(operands)), ...);
    return result;
}

Expression negatedIf(bool negate, Expression condition)
{
    return negate ? node(Expression::Not, {}, std::move(condition)) : std::move(condition);
}

} // namespace

Expression Parser::expression()
{
    return chain(Expression::Or, "or", &Parser::conjunction);
}

Expression Parser::conjunction()
{
    return chain(Expression::And, "and", &Parser::negation);
}

// A lone operand is returned without a wrapper. `a or b or c` becomes one Or with three operands
// rather than nested pairs, so a long chain adds no depth to the tree.
Expression Parser::chain(Expression::Kind kind, std::string_view word, Expression (Parser::*operand)())
{
    Expression first = (this->*operand)();
    if (!sees(word))
        return first;
    Expression all = node(kind, {}, std::move(first));
    while (accept(word))
        all.operands.push_back((this->*operand)());
    return all;
}

Expression Parser::negation()
{
    const Nesting nesting{*this};
    if (accept("not"))
        return negatedIf(true, negation());
    if (accept("exists"))
        return {.kind = Expression::Exists, .query = subquery()};
    return predicate();
}

Expression Parser::predicate()
{
    Expression subject = sum();
    // Copied before the operator is accepted, because peek() then shows the token after it.
    const QString symbol = peek().text;
    if (acceptAny({"=", "<>", "!=", "<", "<=", ">", ">="}))
        return node(Expression::Compare, symbol, std::move(subject), sum());
    if (accept("is")) {
        const bool negate = accept("not");
        expect("null");
        return negatedIf(negate, node(Expression::IsNull, {}, std::move(subject)));
    }
    // After NOT only BETWEEN, LIKE or IN can follow, and membership() fails at its expect("in")
    // when none does.
    const bool negate = accept("not");
    if (negate || sees("between") || sees("like") || sees("in"))
        return negatedIf(negate, membership(std::move(subject)));
    return subject;
}

Expression Parser::membership(Expression subject)
{
    if (accept("between")) {
        // The bounds are sums, which stop at AND. In `a between 1 and 5 and b = 2` the first AND
        // is taken here and the second is left for conjunction().
        Expression low = sum();
        expect("and");
        return node(Expression::Between, {}, std::move(subject), std::move(low), sum());
    }
    if (accept("like")) {
        Expression like = node(Expression::Like, {}, std::move(subject), sum());
        if (accept("escape"))
            like.operands.push_back(term());
        return like;
    }
    expect("in");
    Expression in = node(Expression::In, {}, std::move(subject));
    // The parenthesis is still ahead and is left for subquery(), unlike the list below, which
    // takes its own.
    if (sees("select", 1)) {
        in.query = subquery();
        return in;
    }
    expect("(");
    std::ranges::move(expressionList(), std::back_inserter(in.operands));
    expect(")");
    return in;
}

Expression Parser::sum()
{
    Nesting nesting{*this};
    Expression left = product();
    while (sees("+") || sees("-")) {
        // Each turn puts the tree so far under a new node, so `10 - 4 - 3` becomes (10 - 4) - 3.
        // The tree grows deeper although the calls do not, and the nesting has to be counted by
        // hand.
        nesting.deepen();
        const QString symbol = take().text;
        left = node(Expression::Arithmetic, symbol, std::move(left), product());
    }
    return left;
}

Expression Parser::product()
{
    Nesting nesting{*this};
    Expression left = signedTerm();
    while (sees("*") || sees("/") || sees("%")) {
        nesting.deepen();
        const QString symbol = take().text;
        left = node(Expression::Arithmetic, symbol, std::move(left), signedTerm());
    }
    return left;
}

Expression Parser::signedTerm()
{
    // Each minus flips the sign and a plus does nothing, so `- - 5` is 5.
    bool negative = false;
    while (sees("-") || sees("+"))
        negative ^= take().key == "-";
    // The sign goes into the number's text, making `-5` a single constant instead of a Negate
    // around 5.
    if (negative && peek().kind == Token::Number)
        return {Expression::Number, "-" + take().text};
    return negative ? node(Expression::Negate, {}, term()) : term();
}

Expression Parser::term()
{
    const Token& token = peek();
    if (token.kind == Token::Number || token.kind == Token::Text)
        return {token.kind == Token::Number ? Expression::Number : Expression::Text, take().text};
    // Must precede the test for ordinary variables, which have the same token kind. A name such as
    // @@rowcount becomes a call without operands and is not looked up among the declared
    // variables.
    if (token.kind == Token::Variable && token.key.starts_with("@@"))
        return {Expression::Call, take().text.toLower()};
    if (token.kind == Token::Variable)
        return {.kind = Expression::Variable, .index = variable()};
    // Indexes count from 0 in order of appearance, so the second question mark gets 1 and
    // parameterCount ends as their total.
    if (!inRoutine_ && accept("?"))
        return {.kind = Expression::Parameter, .index = script_.parameterCount++};
    if (accept("null"))
        return {};
    if (accept("default"))
        return {Expression::Default};
    if (accept("current_timestamp"))
        return {Expression::Call, "getdate"};
    if (accept("case"))
        return caseExpression();
    if (sees("(") && sees("select", 1))
        return {.kind = Expression::Subquery, .query = subquery()};
    if (accept("(")) {
        Expression inner = expression();
        expect(")");
        return inner;
    }
    // Every accept above that succeeded has returned, so token is still the current one. A word is
    // a function only when a parenthesis follows it.
    return token.kind == Token::Word && sees("(", 1) ? call() : columnOrStar();
}

Expression Parser::caseExpression()
{
    // Without a WHEN right after CASE, the value there is the subject and becomes the first
    // operand.
    Expression result = sees("when") ? Expression{Expression::Case} : node(Expression::CaseOf, {}, sum());
    do {
        expect("when");
        result.operands.push_back(expression());
        expect("then");
        result.operands.push_back(sum());
    } while (sees("when"));
    // A missing ELSE is stored as Null, so the last operand is always the else. `case when a then
    // 1 end` gives a, 1, Null.
    result.operands.push_back(accept("else") ? sum() : Expression{});
    expect("end");
    return result;
}

Expression Parser::call()
{
    Expression result{Expression::Call, take().text.toLower()};
    expect("(");
    if (result.text == "cast") {
        result = node(Expression::Cast, {}, sum());
        expect("as");
        result.type = type(30);
    } else if (result.text == "convert") {
        // CONVERT names its type before the value. The type is held aside because result is
        // replaced by the Cast node, and the style is 0 when omitted.
        const SqlType target = type(30);
        expect(",");
        result = node(Expression::Cast, {}, sum());
        result.type = target;
        result.index = accept(",") ? integer() : 0;
    } else if (!sees(")")) {
        result.distinct = accept("distinct");
        // `count(*)` needs no case of its own, as the star comes back from columnOrStar() as an
        // operand.
        result.operands = expressionList();
    }
    expect(")");
    return result;
}

Expression Parser::columnOrStar()
{
    // Of database.dbo.table.column, the last two parts tell the column.
    Expression column{Expression::Column};
    do {
        // The part read last moves to the qualifier before the next is read. `t.*` thus gives a
        // Star qualified by t, and a bare star has an empty qualifier.
        column.qualifier = column.text;
        if (accept("*")) {
            column.kind = Expression::Star;
            break;
        }
        column.text = name();
    } while (accept("."));
    return column;
}

std::vector<Expression> Parser::expressionList()
{
    std::vector<Expression> list;
    do
        list.push_back(sum());
    while (accept(","));
    return list;
}

} // namespace korvel::embedded
