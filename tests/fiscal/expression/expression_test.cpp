/*
 * Evaluates small expressions over one made-up item and compares the result, or the complaint,
 * with a table of cases. The text is read when an Expression is built, and evaluate then asks the
 * scope for each column and variable by its lower-case name. An ExpressionError carries the
 * message shown for a wrong text.
 */
#include "fiscal/expression/expression.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

class OneItem : public ExpressionScope {
public:
    std::optional<Value> column(const QString& source, const QString& name) override
    {
        const std::map<QString, Value> columns{
            {"item.descr", "Cal  "}, {"item.preco", 14.99_d}, {"item.data", Date{2025, 2, 27}}, {"item.nada", {}}};
        const auto found = columns.find(source + '.' + name);
        // No value at all means that the column is unknown and leads to a complaint; an empty
        // Value, as for item.nada, is a known column with nothing in it.
        return found == columns.end() ? std::nullopt : std::optional{found->second};
    }
    std::optional<Value> variable(const QString& name) override
    {
        return name == "mquant" ? std::optional{Value{quantity}} : std::nullopt;
    }

    int quantity = 3;
};

QString complaintAbout(const QString& text)
{
    // Building and evaluating share one try, since some errors arise in the text and others only
    // once names have values. The "gives" in front keeps a result from passing for a complaint.
    try {
        OneItem scope;
        return "gives " + Expression{text}.evaluate(scope).describe();
    } catch (const ExpressionError& error) {
        return error.message;
    }
}

TEST(ExpressionTest, GivesTextsExactNumbersAndDates)
{
    // Subtraction runs from the left: 10 - 2 - 3 is 5, where grouping from the right would give
    // 11. Dividing by 0 gives 0, and an empty column adds nothing to a text. In the Chr case, "03"
    // becomes 3, then 67, the letter C. In the last one 1234.565 comes out rounded, not cut, with
    // point and comma swapped.
    const std::pair<const char*, Value> cases[]{
        {"Item->Preco * mQuant", 44.97_d},
        {" 2 + 3 * 4 - 10 / 4 ", 11.5_d},
        {"10 - 2 - 3", 5},
        {"-(1 - item.preco)", 13.99_d},
        {"mquant-item->preco", -11.99_d},
        {"item.preco / 0", 0},
        {R"(Trim(ITEM.DESCR) + "'s " + 'd"água')", "Cal's d\"água"},
        {"item.nada + 'x'", "x"},
        {"item.data + 2", Date{2025, 3, 1}},
        {"Chr(Val(Right('01/003', 2)) + 64)", "C"},
        {"Chr(27)+Chr(0)+Chr(231)", QString{"\x1b"} + QChar{0} + "ç"},
        {"Substr('abcdef', 2, 3) + Substr('abc', 3) + Left('xyz', -1)", "bcdc"},
        {"StrZero(mquant, 3) + Str(2.5, 5, 2) + Replicate('-', 2)", "003 2.50--"},
        {"AllTrim(PontVirg(TRUNCA(1234.565, 2), '99,999.99'))", "1.234,57"},
    };
    OneItem scope;
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Expression{text}.evaluate(scope), expected) << text;
}

TEST(ExpressionTest, ReadsItsNamesAnewEachTime)
{
    OneItem scope;
    const Expression twice{"mquant * 2"};
    EXPECT_EQ(twice.evaluate(scope), Value{6});
    scope.quantity = 5;
    EXPECT_EQ(twice.evaluate(scope), Value{10});
}

TEST(ExpressionTest, SaysWhatIsWrongAndRunsNothingElse)
{
    // "Nota Fiscal" is reported as a syntax error and not as an unknown variable, so the whole
    // text is read before any name is looked up. The huge Space and the run of 100,000 brackets
    // are refused for their size, before memory or nesting can grow with them.
    const std::pair<QString, const char*> cases[]{
        {"", "expressão incompleta"},
        {"'aberto", "expressão incompleta"},
        {"(1 + 2", "expressão incompleta"},
        {"Nota Fiscal", "erro de sintaxe em: Fiscal"},
        {"mquant = 2", "erro de sintaxe em: = 2"},
        {"1.2.3", "número inválido: 1.2.3"},
        {"item.senha", "coluna desconhecida: item.senha"},
        {"msenha", "variável desconhecida: msenha"},
        {"DoSql('delete from ITEM')", "função desconhecida: dosql"},
        {"Right('a')", "número errado de argumentos: right"},
        {"'a' + 1", "esperava um texto, e não 1"},
        {"item.data * 2", "esperava um número, e não 27/02/2025"},
        {"Chr(256)", "não há caractere de código 256"},
        {"Space(999999999)", "tamanho grande demais: 999999999"},
        {QString{100'000, QChar{'('}}, "expressão longa demais"},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_EQ(complaintAbout(text), complaint);
}

} // namespace
} // namespace korvel::test
