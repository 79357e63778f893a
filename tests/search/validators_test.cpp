/*
 * Runs filter checks by name, the way a filter dialog does, and looks at what they leave behind.
 * runFilterCheck takes an expression such as "VerFinalOk(2)" and the one-based number of the row
 * being checked; the check returns whether the value is accepted, and may also rewrite the row,
 * set filter variables or select another work area. Warnings must be announced to prompts before
 * the call that raises them. Rows, variables and ws settings carry over between calls of one test,
 * so several tests depend on their order.
 */
#include "datalayer/sql/sql.h"
#include "search/validators/registry.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class FilterValidatorsTest : public StoreTest {
protected:
    /// Row 1 holds the value; the check is called as the dialog forms it for a bare name.
    bool check(const QString& validator, const Value& value, FilterRow row = {})
    {
        row.pValor = value;
        filter.rows = {row};
        return runFilterCheck(ws, filter, 1, validator + "(value, 1, 38, 1)");
    }

    Filter filter;
};

struct CheckCase {
    const char* validator;
    Value value;
    bool accepted;
    QString warning; ///< empty for none
    Value after;     ///< the row afterwards
};

TEST_F(FilterValidatorsTest, RecordChecksAcceptWhatTheStoreHasAndEmptyTheRowOtherwise)
{
    // A refused value empties the row, except for vFiltEstado, which keeps "XX". Accepted values
    // stay exactly as typed, blanks included, as " 0102 " shows. "0_" must be refused even though
    // "01" exists: the underscore may not act as a one-character wildcard in the lookup. The
    // warning for " Feira " quotes the name without its blanks.
    const CheckCase cases[] = {
        {"vFiltVendedor", "00002", true, {}, "00002"},
        {"vFiltVendedor", "00009", false, "Código de vendedor inválido", ""},
        {"vFiltVendedor", "", true, {}, ""},
        {"vFiltRoteiro", "03", true, {}, "03"},
        {"vFiltRoteiro", "09", false, "Código inválido.", ""},
        {"vFiltClasProd", "01", true, {}, "01"},
        {"vFiltClasProd", " 0102 ", true, {}, " 0102 "},
        {"vFiltClasProd", "09", false, "Classe inválida.", ""},
        {"vFiltClasProd", "0_", false, "Classe inválida.", ""},
        {"vFiltAreaVenda", "Atacado", true, {}, "Atacado"},
        {"vFiltAreaVenda", " Feira ", false, "Área de Venda \"Feira\" inválida.", ""},
        {"vFiltLocalFisico", "0101", true, {}, "0101"},
        {"vFiltLocalFisico", "0199", false, "Local Físico inválido.", ""},
        {"vFiltMotivo", "02", true, {}, "02"},
        {"vFiltMotivo", "03", false, "Motivo de Devolução inválido.", ""},
        {"vFiltReembolso", "01", true, {}, "01"},
        {"vFiltReembolso", "05", false, "Forma de Reembolso inválida.", ""},
        {"vFiltComprador", "02", true, {}, "02"},
        {"vFiltComprador", "03", false, "Código de comprador inválido.", ""},
        {"vFiltTransp", "003", true, {}, "003"},
        {"vFiltTransp", "004", false, "Código de transportadora inválido.", ""},
        {"vFiltTipoPromocao", " Brinde ", true, {}, " Brinde "},
        {"vFiltTipoPromocao", "Cheque", false, "Tipo de Promoção inválida", ""},
        {"vFiltDocumento", "Dinheiro", true, {}, "Dinheiro"},
        {"vFiltDocumento", "Nota de crédito", true, {}, "Nota de crédito"},
        {"vFiltDocumento", "Duplicata", true, {}, "Duplicata"},
        {"vFiltDocumento", "Autorização", false, "Tipo de Documento inválido", ""},
        {"vFiltDocumento", "Multa", false, "Tipo de Documento inválido", ""},
        {"vfiltdestino", "MOSTRUÁRIO", true, {}, "MOSTRUÁRIO"},
        {"vfiltdestino", "estoque central", true, {}, "estoque central"},
        {"vfiltdestino", "Loja", false, "Destino da transferência inválido", ""},
        {"vFiltEstado", "SP", true, {}, "SP"},
        {"vFiltEstado", "XX", false, "Estado não cadastrado.", "XX"},
    };
    for (const CheckCase& test : cases) {
        SCOPED_TRACE(QString{"%1 %2"}.arg(test.validator, test.value.describe()).toStdString());
        // The warning has to be registered before the check below, which raises it.
        if (!test.warning.isEmpty())
            prompts.expect(test.warning);
        EXPECT_EQ(check(test.validator, test.value), test.accepted);
        EXPECT_EQ(filter.row(1).pValor, test.after);
    }
}

TEST_F(FilterValidatorsTest, TheAuxiliaryDocumentTableOffersEveryKindTheLookupLists)
{
    ASSERT_TRUE(execute(ws, ws.nhHv,
                        "create table DOCUMENTO_AUX (OID int, TIPO int, DOCUMEN varchar(30), "
                        "CAMPOOBRIGATORIO varchar(10))"));
    struct Document {
        Oid kind;
        const char* name;
        const char* flags;
        bool accepted;
    };
    // "Multa" carries the same flags "001" as the accepted rows and is still refused, so its kind
    // is what rules it out. "Vale" differs from them in its flags as well as its kind.
    const Document documents[] = {
        {oid_compromisso, "Carnê de obra", "001", true},
        {oid_tipo_car, "Cartão Aurora", "001", true},
        {oid_tipo_din, "Vale", "000", false},
        {Oid{21519}, "Multa", "001", false},
    };
    // Adding 90000 to the kind gives each row its own OID, since the kinds differ: 21519 becomes
    // 111519.
    for (const Document& document : documents)
        ASSERT_TRUE(execute(ws, ws.nhHv,
                            {"insert into DOCUMENTO_AUX (OID, TIPO, DOCUMEN, CAMPOOBRIGATORIO) values (?, ?, ?, ?)",
                             document.kind + 90000, document.kind, document.name, document.flags}));
    // Set after the table is filled and before the checks, which are to take the documents from
    // it.
    ws.server.gltemdocumentoaux = true;
    for (const Document& document : documents) {
        SCOPED_TRACE(document.name);
        if (!document.accepted)
            prompts.expect("Tipo de Documento inválido");
        EXPECT_EQ(check("vFiltDocumento", document.name), document.accepted);
    }
}

TEST_F(FilterValidatorsTest, OperationTypesAndReportOrdersCompareWholeValues)
{
    prompts.expect("Tipo de Operação inválido.");
    // "20" is only the beginning of the existing code "201", and a partial match must not pass.
    // Blanks around the whole code do no harm.
    EXPECT_FALSE(check("vFiltTPO", "20"));
    EXPECT_EQ(filter.row(1).pValor, "");
    EXPECT_TRUE(check("vFiltTPO", " 201 "));
    // The check leaves its own area selected, so code that goes on with the current area must
    // reckon with that.
    EXPECT_EQ(ws.areas.selectedAlias(), "tipoper");

    Cursor orders{Columns{Column::text("codigo", 1), Column::text("descricao", 20)}};
    orders.append({{"codigo", "1"}, {"descricao", "Por Código"}});
    // The order check searches the OrdemRel area, which therefore has to be open before the call.
    // Its comparison ignores case and the leading blank, so " por código" finds "Por Código".
    ws.areas.open("OrdemRel", std::move(orders));
    EXPECT_TRUE(check("VFiltOrdem", " por código"));
    prompts.expect("Ordem do Relatório inválida.");
    EXPECT_FALSE(check("VFiltOrdem", "Por Nome"));
    // An empty order is refused with a warning of its own, unlike the record checks, several of
    // which accept an empty row.
    prompts.expect("Escolha a Ordem do Relatório.");
    EXPECT_FALSE(check("VFiltOrdem", ""));
}

TEST_F(FilterValidatorsTest, TheCurrencyRowTakesTheWholeNameOfTheCurrencyTyped)
{
    // The beginning of a name is enough, in any case: "DÓL" is completed to "Dólar" in the row,
    // and the currency's id goes to noidmoeda.
    EXPECT_TRUE(check("vFilMoed", "DÓL"));
    EXPECT_EQ(filter.row(1).pValor, "Dólar");
    EXPECT_EQ(filter.noidmoeda, 50702);
    EXPECT_EQ(ws.areas.selectedAlias(), "Moeda_R");

    prompts.expect("Utilize F3 para escolher uma Moeda.");
    EXPECT_FALSE(check("vFilMoed", "Iene"));
    // The id from the earlier match must not outlive a refused name, otherwise the filter would
    // keep using the former currency.
    EXPECT_EQ(filter.noidmoeda, 0);
}

TEST_F(FilterValidatorsTest, BranchesAreZeroFilledAndMustBeTheUsers)
{
    const FilterRow branch{.pCampo = "FILIAL", .pNomCampo = "Filial", .pTrata = "S"};
    EXPECT_TRUE(check("vFiltFilNObr", "2", branch));
    EXPECT_EQ(filter.row(1).pValor, "02");
    EXPECT_TRUE(check("vFiltFilNObr", "  ", branch));
    // A blank branch passes the optional check above but not this one, which refuses it without a
    // warning.
    EXPECT_FALSE(check("vFiltFil", "  ", branch));

    // The branch width comes from the company settings. With a width of 3 the refused "7" leaves
    // three blanks in the row, not an empty text; the width then goes back to 2 for the checks
    // that follow.
    ws.company.gnquantcaracfilial = 3;
    prompts.expect("Filial não cadastrada!");
    EXPECT_FALSE(check("vFiltFil", "7", branch));
    EXPECT_EQ(filter.row(1).pValor, "   ");
    ws.company.gnquantcaracfilial = 2;

    filter.rows = {{.pValor = "02"}};
    EXPECT_TRUE(runFilterCheck(ws, filter, 1, "verFilialAutorizada(1)"));
    // The authorized set holds branch ids, not codes. Branch "02" has the id 50012, so a set of
    // just 50011 refuses it.
    ws.user.m_sConjuntoFilialAutorizada = "50011";
    prompts.expect("Filial informada não cadastrada ou não autorizada.");
    EXPECT_FALSE(runFilterCheck(ws, filter, 1, "verFilialAutorizada(1)"));

    ws.user.m_sConjuntoFilialAutorizada.clear();
    // With an empty set the answer is already known, so the check must refuse without sending a
    // statement. The count is taken before the call to prove it.
    const int statements = std::ssize(wiretap.sent);
    prompts.expect("Filial informada não cadastrada ou não autorizada.");
    EXPECT_FALSE(runFilterCheck(ws, filter, 1, "verFilialAutorizada(1)"));
    EXPECT_EQ(std::ssize(wiretap.sent), statements);

    prompts.expect("Parâmetro Obrigatório - Índice da opção do filtro (Campo Numérico).");
    // Row numbers start at 1, so 0 counts as a missing parameter and gets a different warning.
    EXPECT_FALSE(runFilterCheck(ws, filter, 1, "verFilialAutorizada(0)"));
}

TEST_F(FilterValidatorsTest, TheFixedAssetModuleKeepsTheBranchChosen)
{
    ws.program.sistema = "atf";
    filter.rows = {{.pValor = "02"}};
    // Starts at 0 so that the id stored by the check can be seen to come from it.
    filter.variables["pnOIDFilial"] = 0;
    EXPECT_TRUE(runFilterCheck(ws, filter, 1, "verFilialAutorizada(1)"));
    EXPECT_EQ(filter.variable("pnOIDFilial"), 50012);

    filter.row(1).pValor = QString{};
    EXPECT_TRUE(runFilterCheck(ws, filter, 1, "verFilialAutorizada(1)"));
    // An empty row passes too, and it still replaces the 50012 left by the call before.
    EXPECT_EQ(filter.variable("pnOIDFilial"), 7);
}

TEST_F(FilterValidatorsTest, CodesAreZeroFilledToWhatWasTyped)
{
    const FilterRow code{.pCampo = "CODPRO", .pTrata = "S"};
    // The length typed sets the width: two blanks and "12" make four characters, so the result is
    // "0012". A code with a letter, such as "T12", is left alone.
    EXPECT_TRUE(check("vFiltObr", "  12", code));
    EXPECT_EQ(filter.row(1).pValor, "0012");
    EXPECT_FALSE(check("vFiltObr", "", code));
    EXPECT_TRUE(check("vFiltNOb", "T12", code));
    EXPECT_EQ(filter.row(1).pValor, "T12");
    EXPECT_TRUE(check("vFiltNOb", " 5", code));
    EXPECT_EQ(filter.row(1).pValor, "05");
    // A code longer than any number is filled by its digits.
    for (const char* check_ : {"vFiltObr", "vFiltNOb"}) {
        // The 20 digits exceed the largest signed 64-bit integer, about 9.22e18, so converting
        // them to a number and back would spoil the code. The two leading blanks become zeros,
        // giving 22 characters.
        EXPECT_TRUE(check(check_, "  12345678901234567890", code));
        EXPECT_EQ(filter.row(1).pValor, "0012345678901234567890");
    }

    const FilterRow branch{.pCampo = "FILIAL", .pTrata = "S"};
    // A branch row does not follow the length typed. "1" is filled to the branch width of 2, where
    // another code of one character would have no blank to fill.
    EXPECT_TRUE(check("vFiltObr", "1", branch));
    EXPECT_EQ(filter.row(1).pValor, "01");
}

TEST_F(FilterValidatorsTest, RangesAndObligatoryRowsNameTheirCaptions)
{
    // The first caption ends in a full stop that the messages must not repeat: it is dropped in
    // the middle of a sentence, and at the end just one appears.
    filter.rows = {{.pNomCampo = "Valor Inicial.", .pValor = 10}, {.pNomCampo = "Valor Final", .pValor = 5}};
    prompts.expect("Valor Final não pode ser menor que Valor Inicial.");
    EXPECT_FALSE(runFilterCheck(ws, filter, 2, "VerFinalOk(2)"));
    // Equal limits are a valid range, and a final value of 0 counts as not filled in, so neither
    // is refused.
    filter.row(2).pValor = 10;
    EXPECT_TRUE(runFilterCheck(ws, filter, 2, "VerFinalOk(2)"));
    filter.row(2).pValor = 0;
    EXPECT_TRUE(runFilterCheck(ws, filter, 2, "VerFinalOk(2)"));
    // A text cannot be compared with a number. The check warns about the row index it was given
    // but lets the value pass, so a true result does not mean that the range was compared.
    filter.row(2).pValor = "5";
    prompts.expect("Tipos de dados incompatíveis. Favor conferir o Índice do Valor Final passado.");
    EXPECT_TRUE(runFilterCheck(ws, filter, 2, "VerFinalOk(2)"));

    filter.row(1).pValor = 0;
    prompts.expect("Campo Valor Inicial com preenchimento obrigatório.");
    EXPECT_FALSE(runFilterCheck(ws, filter, 1, "VerCampoObr(1)"));
}

TEST_F(FilterValidatorsTest, ADateRangeMayNotRunBackwards)
{
    filter.rows = {{.pValor = Date{2025, 5, 10}}, {.pValor = Date{2025, 5, 9}}};
    prompts.expect("Data Inicial deve ser menor que a Final");
    // The word in the arguments tells which end is being checked and selects the warning; the last
    // two arguments are the rows of the initial and final dates.
    EXPECT_FALSE(runFilterCheck(ws, filter, 1, R"(vDataFFiltro(value, "Inicial", 1, 2))"));
    prompts.expect("Data Final deve ser maior que a Inicial");
    EXPECT_FALSE(runFilterCheck(ws, filter, 2, R"(vDataFFiltro(value, "Final", 1, 2))"));

    // With no final date, the initial one passes. On the final row itself, vDataFFiltro2 accepts
    // the empty date while vDataFFiltro demands one.
    filter.row(2).pValor = Date{};
    EXPECT_TRUE(runFilterCheck(ws, filter, 1, R"(vDataFFiltro(value, "Inicial", 1, 2))"));
    EXPECT_TRUE(runFilterCheck(ws, filter, 2, R"(vDataFFiltro2(value, "Final", 1, 2))"));
    prompts.expect("Informe a Data Final");
    EXPECT_FALSE(runFilterCheck(ws, filter, 2, R"(vDataFFiltro(value, "Final", 1, 2))"));
}

TEST_F(FilterValidatorsTest, FieldChecksTellTheScreenWhatTheyRead)
{
    EXPECT_TRUE(check("vmes", "7"));
    // The month goes to the variable mmes with two digits. A refused month leaves two blanks
    // there, so the "07" from this call cannot linger.
    EXPECT_EQ(filter.variable("mmes"), "07");
    for (const char* month : {"0", "13", "-1"}) {
        prompts.expect("Mês Invalido!");
        EXPECT_FALSE(check("vmes", month));
        EXPECT_EQ(filter.variable("mmes"), "  ");
    }
    // An empty month is refused too, but without a warning.
    EXPECT_FALSE(check("vmes", ""));

    // Row 1 names a single branch, for which a breakdown makes no sense. The check warns, changes
    // "S" to "N" in row 2 and then accepts the row.
    filter.rows = {{.pValor = "01"}, {.pValor = "S"}};
    prompts.expect("Não pode ser discriminado só para uma Filial.\rFoi assumido discriminado = N !");
    EXPECT_TRUE(runFilterCheck(ws, filter, 2, "vdiscr(value, 2, 38, 2)"));
    EXPECT_EQ(filter.row(2).pValor, "N");
    prompts.expect("Discriminação inválida!");
    filter.row(2).pValor = "X";
    EXPECT_FALSE(runFilterCheck(ws, filter, 2, "vdiscr(value, 2, 38, 2)"));

    filter.rows = {{.pValor = "3"}};
    prompts.expect("Código de Lista de Preço não encontrado.");
    EXPECT_FALSE(runFilterCheck(ws, filter, 1, "verListaPreco(1)"));
    // Zero filling comes before the lookup, so the row keeps "03" although the price list was not
    // found.
    EXPECT_EQ(filter.row(1).pValor, "03");
}

TEST_F(FilterValidatorsTest, CodeChecksOfOlderScreensReadTheirArgumentsAndTheReportsTables)
{
    struct Case {
        const char* expression;
        Value value;
        bool accepted;
        QString warning; ///< empty for none
        Value after;
    };
    // The arguments change what is checked. A last argument of 0 in vcoddig skips the product
    // lookup, so "99" is filled to "00099" and accepted; with 1 it is refused and stays unfilled.
    // A 1 in the fourth place makes an empty code an error. Refused rows differ by check: vtpo
    // leaves an empty text, vcfo four blanks and vmoeacum two.
    const Case cases[] = {
        {R"(vtpo(value, 0, 0, 0, "", ""))", "5", false, "Tipo de Operação não cadastrada!", ""},
        {R"(vtpo(value, 0, 0, 0, "", ""))", "", true, {}, ""},
        {R"(vtpo(value, 0, 0, 0, "", "B"))", "101", false, "Grupo inválido!", ""},
        {R"(vtpo(value, 0, 0, 0, "A", ""))", "301", false, "Operação sem grupo!", ""},
        {R"(vtpo(value, 0, 0, 0, "C", "D"))", "201", true, {}, "201"},
        {"vcfo(value, 0, 0, 0, 0, 2, 0, 0)", "1102", false, "C.F.O.P Invalido", "    "},
        {"vcfo(value, 0, 0, 0, 0, 3, 0, 0)", "1102", true, {}, "1102"},
        {"vcfo(value, 0, 0, 0, 0, 1, 0, 0)", "", true, {}, ""},
        {"vcoddig(value, 0, 0, 0, 1)", "12", true, {}, "00012"},
        {"vcoddig(value, 0, 0, 0, 1)", "T0001", true, {}, "T0001"},
        {"vcoddig(value, 0, 0, 0, 1)", "99", false, "Produto nao cadastrado", "99"},
        {"vcoddig(value, 0, 0, 0, 0)", "99", true, {}, "00099"},
        {"vcoddig(value, 0, 0, 0, 1)", "T9", true, {}, "T9"},
        {"vcoddig(value, 0, 0, 1, 1)", "", false, "Codigo Invalido", ""},
        {"vmoeacum(value, 0, 0, 1)", "1", true, {}, "01"},
        {"vmoeacum(value, 0, 0, 1)", "", false, {}, "  "},
    };
    // The vtpo cases depend on faixagrp: 201 matches the letters C and D that follow 250, while
    // 301 lies above both limits and has no group.
    filter.variables = {{"faixagrp", "150AB250CD"}, {"mmoedacum", "01        "}};
    for (const Case& test : cases) {
        SCOPED_TRACE(QString{"%1 %2"}.arg(test.expression, test.value.describe()).toStdString());
        filter.rows = {{.pValor = test.value}};
        if (!test.warning.isEmpty())
            prompts.expect(test.warning);
        EXPECT_EQ(runFilterCheck(ws, filter, 1, test.expression), test.accepted);
        EXPECT_EQ(filter.row(1).pValor, test.after);
    }
    EXPECT_EQ(filter.variable("mcodpro"), blanks(6)); // left by the last code refused

    // The check must manage without the area being open beforehand, and must not leave it open.
    // The description it finds is handed over in mdesccfo.
    ws.areas.close("cadacfo");
    ws.program.mainProgram = "FatwAtua";
    filter.rows = {{.pValor = "5102"}};
    EXPECT_TRUE(runFilterCheck(ws, filter, 1, "vcfo(value, 0, 0, 0, 0, 2, 0, 1)"));
    EXPECT_EQ(filter.variable("mdesccfo").text().trimmed(), "Venda de mercadoria");
    EXPECT_FALSE(ws.areas.isOpen("cadacfo"));
}

TEST_F(FilterValidatorsTest, AProductCodeTellsTheScreenTheProductsCodeAndCheckDigit)
{
    Cursor items{Columns{Column::text("CODPRO", 5), Column::text("DV", 1)}};
    items.append({{"CODPRO", "00013"}, {"DV", "2"}});
    // Opened before the checks so that each can be seen to leave ITENS selected, whatever areas it
    // uses itself.
    ws.areas.open("ITENS", std::move(items));
    struct Case {
        const char* expression;
        QString value;
        bool accepted;
        QString warning; ///< empty for none
        QString mcodpro;
        QString mdv;
    };
    // With a last argument of 1 the code and digit come from the product found, and a refusal
    // blanks both. With 0 the typed "00099" is not looked up, and the values come from the current
    // ITENS record: "00013" and "2".
    const Case cases[] = {
        {"vcodint(value, 0, 0, 0, 1)", "00012", true, {}, "00012", "4"},
        {"vcodint(value, 0, 0, 0, 1)", "00099", false, "Produto não cadastrado!", blanks(5), blanks(1)},
        {"vcodint(value, 0, 0, 0, 0)", "00099", true, {}, "00013", "2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(QString{"%1 %2"}.arg(test.expression, test.value).toStdString());
        filter.rows = {{.pValor = test.value}};
        if (!test.warning.isEmpty())
            prompts.expect(test.warning);
        EXPECT_EQ(runFilterCheck(ws, filter, 1, test.expression), test.accepted);
        EXPECT_EQ(filter.variable("mcodpro"), test.mcodpro);
        EXPECT_EQ(filter.variable("mdv"), test.mdv);
        EXPECT_EQ(ws.areas.selectedAlias(), "ITENS");
    }

    filter.rows = {{.pValor = "00011"}};
    EXPECT_TRUE(runFilterCheck(ws, filter, 1, "vcodint(value, 0, 0, 0, 1)"));
    // The product found stays current in the produto area, where a caller can read its other
    // fields.
    EXPECT_EQ(ws.areas["produto"].trimmed("CODINTERNO"), "ARG-AC1-20");
    filter.rows = {{.pValor = "  "}};
    prompts.expect("Código Inválido!");
    EXPECT_FALSE(runFilterCheck(ws, filter, 1, "vcodint(value, 0, 0, 1, 1)"));
}

TEST_F(FilterValidatorsTest, AnotherLibraryAddsItsChecksAsRows)
{
    // The first row adds a check; the second reuses an existing name and takes its place, so
    // "00009", refused by the built-in check, is now accepted.
    const std::vector<FilterValidatorRow> more{
        {"vFiltPar", [](FilterCheck& check, CheckArguments) { return check.value().number().toInt() % 2 == 0; }},
        {"vFiltVendedor", [](FilterCheck&, CheckArguments) { return true; }},
    };
    ws.component<FilterValidators>().add(more);
    // Names are matched without regard to case, as "VFILTPAR" finds "vFiltPar".
    EXPECT_TRUE(check("VFILTPAR", 4));
    EXPECT_FALSE(check("vFiltPar", 5));
    EXPECT_TRUE(check("vFiltVendedor", "00009"));

    // An unknown name refuses the row instead of letting it through. The warning gives the row
    // number and the name in lower case.
    prompts.expect("Validação da linha 1 do filtro: função desconhecida: vfiltnada");
    EXPECT_FALSE(check("vFiltNada", "1"));
}

} // namespace
} // namespace korvel::test
