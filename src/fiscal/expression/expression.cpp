/*
 * Turns the text of an expression into a tree of closures once, so that evaluating it needs no
 * parsing. `Parser` descends from `sum` through `product` to `operand`, consuming `rest_` from the
 * front, and each level returns a `Node` that owns what it needs. Syntax errors and wrong argument
 * counts of the common functions therefore surface in the constructor. Unknown names and operands
 * of the wrong type surface only in `evaluate`, when the tree runs against a scope.
 */
#include "fiscal/expression/expression.h"

#include "fiscal/expression/functions.h"

namespace korvel {
namespace {

using Node = std::function<Value(ExpressionScope&)>;
using Operation = Value (*)(const Value& left, const Value& right);

/// Far more than any column holds. It bounds how deep the parser can be made to go.
constexpr int longestExpression = 500;

bool isDate(const Value& value)
{
    return value.type() == Value::Type::Date || value.type() == Value::Type::DateTime;
}

Value add(const Value& left, const Value& right)
{
    // Without this, two NULLs would add up to the number 0, which a text joined to it later would
    // refuse.
    if (left.isNull() && right.isNull())
        return {};
    // One text makes this a joining, and the other side must then be a text or NULL: "A" + NULL
    // gives "A", but "A" + 1 throws.
    if (left.type() == Value::Type::Text || right.type() == Value::Type::Text)
        return textOperand(left) + textOperand(right);
    if (isDate(left))
        return left.date() + numberOperand(right).toInt();
    return numberOperand(left) + numberOperand(right);
}

Value subtract(const Value& left, const Value& right)
{
    // Only a date on the left counts in days; a number minus a date throws in `numberOperand`.
    if (isDate(left))
        return isDate(right) ? Value{left.date() - right.date()} : Value{left.date() - numberOperand(right).toInt()};
    return numberOperand(left) - numberOperand(right);
}

Value multiply(const Value& left, const Value& right)
{
    return numberOperand(left) * numberOperand(right);
}

/// A share of nothing is 0: a free item must not stop its invoice.
Value divide(const Value& left, const Value& right)
{
    return ratioOrZero(numberOperand(left), numberOperand(right));
}

Node constant(Value value)
{
    return [value = std::move(value)](ExpressionScope&) { return value; };
}

Node combined(Node left, Operation operation, Node right)
{
    // C++ does not fix which side is evaluated first, so when both fail, either error may be the
    // one thrown.
    return [left = std::move(left), operation, right = std::move(right)](ExpressionScope& scope) {
        return operation(left(scope), right(scope));
    };
}

Value known(std::optional<Value> value, const char* complaint, const QString& name)
{
    // Nothing means an unknown name; a NULL that the scope did find is a value and passes.
    if (!value)
        throw ExpressionError{complaint + name};
    return *std::move(value);
}

class Parser {
public:
    explicit Parser(const QString& text) : rest_{text} {}

    Node whole()
    {
        Node node = sum();
        if (!rest_.trimmed().isEmpty())
            fail();
        return node;
    }

private:
    Node sum()
    {
        for (Node node = product();;) {
            const Operation operation = take(u"+") ? add : take(u"-") ? subtract : nullptr;
            if (!operation)
                return node;
            // What has been read so far becomes the left side, so 10 - 4 - 3 is (10 - 4) - 3 = 3.
            // Calling `product` for the right side is what lets * and / bind tighter.
            node = combined(std::move(node), operation, product());
        }
    }

    Node product()
    {
        for (Node node = operand();;) {
            const Operation operation = take(u"*") ? multiply : take(u"/") ? divide : nullptr;
            if (!operation)
                return node;
            node = combined(std::move(node), operation, operand());
        }
    }

    Node operand()
    {
        // The sign binds tighter than * and /. As it is worked out as 0 - operand, a minus before
        // a text or a date throws.
        if (take(u"-"))
            return combined(constant(0), subtract, operand());
        if (take(u"(")) {
            Node inner = sum();
            expect(u")");
            return inner;
        }
        for (const QStringView quote : {u"\"", u"'"})
            if (take(quote))
                return textUpTo(quote);
        // The `take` calls above have skipped the blanks, so the front is the first real
        // character. Digits must be tested before `name()`, which would accept them too.
        if (!rest_.isEmpty() && (rest_.front().isDigit() || rest_.front() == u'.'))
            return number();
        return reference(name());
    }

    Node textUpTo(QStringView quote)
    {
        // Blanks after the opening quote belong to the text. There is no escape, but either kind
        // of quote may enclose the other. An unclosed text runs to the end and fails in `expect`.
        const QString text = takeWhile([&](QChar character) { return character != quote.front(); });
        expect(quote);
        return constant(text);
    }

    Node number()
    {
        const QString digits = takeWhile([](QChar character) { return character.isDigit() || character == u'.'; });
        const std::optional<Decimal> parsed = Decimal::parse(digits);
        if (!parsed)
            throw ExpressionError{"número inválido: " + digits};
        return constant(*parsed);
    }

    Node reference(const QString& first)
    {
        if (take(u"("))
            return call(first, arguments());
        // An arrow is taken here, before `sum` can see its minus as a subtraction.
        if (take(u"->") || take(u".")) {
            const QString column = name();
            return [first, column, both = first + '.' + column](ExpressionScope& scope) {
                return known(scope.column(first, column), "coluna desconhecida: ", both);
            };
        }
        return
            [first](ExpressionScope& scope) { return known(scope.variable(first), "variável desconhecida: ", first); };
    }

    std::vector<Node> arguments()
    {
        std::vector<Node> list;
        if (take(u")"))
            return list;
        do
            list.push_back(sum());
        while (take(u","));
        expect(u")");
        return list;
    }

    static Node call(const QString& name, std::vector<Node> arguments)
    {
        // Looked up while parsing, so a common function hides one of the same name in the scope.
        // Other names get no argument check here, since only the scope can tell at evaluation
        // whether it has them.
        const PureFunction* pure = pureFunction(name);
        if (pure && (arguments.size() < pure->fewestArguments || arguments.size() > pure->mostArguments))
            throw ExpressionError{"número errado de argumentos: " + name};

        return [name, pure, arguments = std::move(arguments)](ExpressionScope& scope) {
            std::vector<Value> values;
            for (const Node& argument : arguments)
                values.push_back(argument(scope));
            return pure ? pure->apply(values) : known(scope.call(name, values), "função desconhecida: ", name);
        };
    }

    QString name()
    {
        skipBlanks();
        const QString word =
            takeWhile([](QChar character) { return character.isLetterOrNumber() || character == u'_'; });
        if (word.isEmpty())
            fail();
        return word.toLower();
    }

    QString takeWhile(std::predicate<QChar> auto belongs)
    {
        const qsizetype length = std::ranges::find_if_not(rest_, belongs) - rest_.begin();
        // `exchange` moves `rest_` past the word and hands back the old view, which is cut to the
        // word. The copy matters: the tree may outlive the text that was parsed.
        return std::exchange(rest_, rest_.sliced(length)).first(length).toString();
    }

    void skipBlanks()
    {
        // Only the plain blank separates: a tab between two symbols is a syntax error.
        while (rest_.startsWith(u' '))
            rest_ = rest_.sliced(1);
    }

    bool take(QStringView symbol)
    {
        skipBlanks();
        const bool found = rest_.startsWith(symbol);
        if (found)
            rest_ = rest_.sliced(symbol.size());
        return found;
    }

    void expect(QStringView symbol)
    {
        if (!take(symbol))
            fail();
    }

    [[noreturn]] void fail() const
    {
        const QString rest = rest_.trimmed().toString();
        throw ExpressionError{rest.isEmpty() ? "expressão incompleta" : "erro de sintaxe em: " + rest};
    }

    QStringView rest_;
};

} // namespace

Expression::Expression(const QString& text)
{
    if (text.trimmed().size() > longestExpression)
        throw ExpressionError{"expressão longa demais"};
    evaluate_ = Parser{text}.whole();
}

QString textOperand(const Value& value)
{
    if (value.type() != Value::Type::Text && !value.isNull())
        throw ExpressionError{"esperava um texto, e não " + value.describe()};
    return value.text();
}

// Nothing is converted: the text "12" throws here, and an expression has to call `val` to get a
// number from it.
Decimal numberOperand(const Value& value)
{
    if (value.type() != Value::Type::Number && !value.isNull())
        throw ExpressionError{"esperava um número, e não " + value.describe()};
    return value.number();
}

} // namespace korvel
