/*
 * Drives the parser over a script and supplies the token and name reading that the grammar
 * functions share. parse() reads one batch after another until the End token and collects their
 * statements and variables in one Script. The position advances in take(), on which accept() and
 * expect() build. Failures leave through refuse(), so callers need not test for them.
 */
#include "platform/embedded/syntax/parser.h"

#include "platform/embedded/runtime/server_error.h"

#include <algorithm>

namespace korvel::embedded {
namespace {

/// The words that SQL Server does not take for a name unless they are quoted.
constexpr std::string_view reservedWords[] = {"add",         "all",        "alter",
                                              "and",         "any",        "as",
                                              "asc",         "begin",      "between",
                                              "break",       "by",         "cascade",
                                              "case",        "check",      "close",
                                              "clustered",   "coalesce",   "collate",
                                              "column",      "commit",     "constraint",
                                              "continue",    "convert",    "create",
                                              "cross",       "current",    "current_timestamp",
                                              "cursor",      "database",   "declare",
                                              "default",     "delete",     "desc",
                                              "distinct",    "drop",       "else",
                                              "end",         "escape",     "except",
                                              "exec",        "execute",    "exists",
                                              "fetch",       "file",       "for",
                                              "foreign",     "from",       "full",
                                              "function",    "goto",       "grant",
                                              "group",       "having",     "holdlock",
                                              "identity",    "if",         "in",
                                              "index",       "inner",      "insert",
                                              "intersect",   "into",       "is",
                                              "join",        "key",        "left",
                                              "like",        "merge",      "nonclustered",
                                              "not",         "null",       "nullif",
                                              "of",          "off",        "on",
                                              "open",        "option",     "or",
                                              "order",       "outer",      "over",
                                              "percent",     "plan",       "primary",
                                              "print",       "proc",       "procedure",
                                              "public",      "references", "return",
                                              "right",       "rollback",   "rowcount",
                                              "rule",        "select",     "set",
                                              "some",        "table",      "then",
                                              "to",          "top",        "tran",
                                              "transaction", "trigger",    "truncate",
                                              "union",       "unique",     "update",
                                              "use",         "user",       "values",
                                              "view",        "when",       "where",
                                              "while",       "with"};
// seesName() looks words up by binary search, so a word added out of order must not compile.
static_assert(std::ranges::is_sorted(reservedWords));

// 128 levels may be open at once; the 129th is refused.
constexpr int maxDepth = 128;

} // namespace

ast::Script Parser::parse(const QString& text)
{
    Parser parser{text};
    do {
        // Variables last until the next GO. Earlier ones stay in the list, because variables are
        // known by their index in it, but lookup starts here: if the first batch declares two, the
        // second starts at 2.
        parser.firstVariable_ = parser.script_.variables.size();
        parser.statementsUntilBatchEnd();
    } while (parser.take().kind == Token::Go);
    return std::move(parser.script_);
}

void Parser::Nesting::deepen()
{
    if (++parser_.depth_ > maxDepth)
        refuse(ServerError::NestedTooDeeply, "Some part of the SQL statement is nested too deeply.");
}

// At the end of the script at_ still moves on, while peek() stays at the End token. The reference
// points into tokens_, so it holds as long as that vector is left unchanged.
const Token& Parser::take()
{
    const Token& token = peek();
    ++at_;
    return token;
}

bool Parser::accept(std::string_view key)
{
    if (!sees(key))
        return false;
    take();
    return true;
}

bool Parser::acceptAny(std::initializer_list<std::string_view> keys)
{
    // any_of stops at the first match, so at most one token is taken.
    return std::ranges::any_of(keys, [this](std::string_view key) { return accept(key); });
}

void Parser::expect(std::string_view key)
{
    if (!accept(key))
        syntaxError();
}

void Parser::syntaxError() const
{
    const QString place = peek().kind == Token::End ? "the end of the statement" : "'" + peek().text + "'";
    // The message names the token not yet taken, so test with peek() before taking. Both values go
    // through one arg() call, which keeps a `%2` inside the quoted token from being replaced by
    // the line number.
    refuse(ServerError::Syntax,
           QString{"Incorrect syntax near %1 (line %2)."}.arg(place, QString::number(peek().line)));
}

bool Parser::seesName() const
{
    // An empty `[]` is no name. Quoted names skip the reserved list, so `[order]` is a name and
    // `order` is not.
    return (peek().kind == Token::QuotedName && !peek().text.isEmpty()) ||
           (peek().kind == Token::Word && !std::ranges::binary_search(reservedWords, std::string_view{peek().key}));
}

QString Parser::name()
{
    if (!seesName())
        syntaxError();
    return take().text;
}

QStringList Parser::nameList()
{
    QStringList names;
    do
        names += name();
    while (accept(","));
    return names;
}

// Reads `t`, `dbo.t`, `base.dbo.t` or `base..t`. In the last form the second dot adds "dbo"
// without being taken, so the next round of the loop accepts it and reads `t`. A schema other than
// dbo is refused, whatever its case, and the result holds the database, empty if not given, and
// the name.
ast::ObjectName Parser::objectName()
{
    QStringList parts{name()};
    while (parts.size() < 3 && accept("."))
        parts += parts.size() == 1 && sees(".") ? "dbo" : name();
    if (parts.size() > 1 && parts[parts.size() - 2].compare("dbo", Qt::CaseInsensitive) != 0)
        refuse(ServerError::UnknownObject, "Invalid object name '" + parts.join('.') + "'.");
    return {parts.size() == 3 ? parts.first() : QString{}, parts.last()};
}

// toInt() fails on fractions and on values beyond int, such as 1.5 and 2147483648. A minus sign is
// a token of its own, so negative numbers are refused as well.
int Parser::integer()
{
    bool valid = false;
    const int value = peek().text.toInt(&valid);
    if (peek().kind != Token::Number || !valid)
        syntaxError();
    take();
    return value;
}

// Without brackets, a type whose name ends in `char` gets defaultLength, so `varchar` in a DECLARE
// is read as `varchar(1)`. Other types then pass no arguments.
SqlType Parser::type(int defaultLength)
{
    const QString typeName = name();
    std::vector<int> arguments;
    if (accept("(")) {
        do
            arguments.push_back(accept("max") ? SqlType::unlimited : integer());
        while (accept(","));
        expect(")");
    } else if (typeName.endsWith("char", Qt::CaseInsensitive)) {
        arguments.push_back(defaultLength);
    }
    return SqlType::named(typeName, arguments);
}

// Expects the caller to have seen a Variable token. The index returned counts from the start of
// the script, though the search covers the current batch alone.
int Parser::variable()
{
    const Token& token = take();
    for (std::size_t i = firstVariable_; i < script_.variables.size(); ++i) {
        if (script_.variables[i].name.compare(token.text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    refuse(ServerError::UndeclaredVariable, "Must declare the scalar variable \"" + token.text + "\".");
}

int Parser::declareVariable()
{
    if (peek().kind != Token::Variable)
        syntaxError();
    const QString variableName = take().text;
    accept("as");
    script_.variables.push_back({variableName, type()});
    return int(script_.variables.size()) - 1;
}

} // namespace korvel::embedded
