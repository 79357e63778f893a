/*
 * Prints invoices through layouts of the test's own making and compares the paper with the
 * expected text, field by field. Most tests store items and header values, then hand a list of
 * cases to expectFields, which turns them into layout rows, prints, and reads the job back line by
 * line. The codes in a row steer the outcome: some compute a value, others move on to the next
 * item, receivable or volume, so the order of the cases matters. Later tests cover the choice of a
 * layout, the packed form of a row and some helper functions.
 */
#include "fiscal/invoice/invoice_helpers.h"
#include "fiscal/invoice/invoice_test.h"

namespace korvel::test {
namespace {

class InvoiceFieldsTest : public InvoiceTest {
protected:
    // The expected text comes first, and the rest are the parts of a layout row. The column is
    // left out because expectFields puts every field in column 0, and it compares trimmed text.
    struct Case {
        QString printed;
        QString campo;
        int codCalc = 0;
        int codInst = 0;
        QString mascara;
        int tamImpr = 0;
        int decimais = 0;
    };

    /// Prints the fields one below the other.
    void expectFields(const std::vector<Case>& cases, std::source_location where = std::source_location::current())
    {
        Formatter rows;
        for (int line = 0; const Case& field : cases)
            rows.push_back(
                {field.campo, field.codCalc, field.codInst, 0, line++, field.mascara, field.tamImpr, field.decimais});
        useLayout(rows);
        const QStringList lines = print().split('\n');
        // A list index past the end of the job gives an empty string, so a case that expects ""
        // also passes when the paper ends above it. The index has already been advanced when the
        // message is built, which makes the reported field count from 1.
        for (int line = 0; const Case& field : cases)
            EXPECT_EQ(lines.value(line++).trimmed(), field.printed)
                << "field " << line << " of the list at line " << where.line();
    }

    // The field text is empty, so the calculation code alone decides the value. The mask is
    // written with a decimal point, while the paper is expected in the Brazilian form, as in
    // 1.149,00.
    static Case amount(const char* printed, int codCalc) { return {printed, "", codCalc, 0, "9,999.99", 5, 2}; }
    // Instruction 9 moves to the next item before the field is printed: the expected code is that
    // of the new item, and the cases after it read from that item too.
    static Case next(const char* product) { return {product, "itnfsai->codpro", 0, 9}; }
};

TEST_F(InvoiceFieldsTest, ItemValues)
{
    ws.branch.mdigref = "S";
    // The amounts are chosen to need rounding. 3 x 10.335 = 31.005 prints as 31,01, and 10.335 -
    // 1.005 = 9.33 gives 27,99 for three. The discount rate 9,72 is 1.005 / 10.335; taken from the
    // totals, 3.02 / 31.01, it would be 9,74.
    addItem("00022", 3, 10.335_d, {{"DESCUNIT", 1.005_d}, {"ALIQIPI", 10}, {"CF", "0002"}, {"VALDESC", 3.02_d}});
    // A quantity of zero still yields an amount, the bare price of 25,00, while the quantity
    // itself prints as blank. The rate 7.125 rounds up to 7,13.
    addItem("99999", 0, 25, {{"PERDESC", 7.125_d}}, {"Avulso"});
    addItem("T0003");
    expectFields({
        {"MAT-0450", "itnfsai->codpro", 0, 35},
        amount("31,01", 1),
        amount("9,72", 2),
        amount("9,33", 3),
        amount("27,99", 4),
        amount("3,10", 5),
        amount("150,00", 47),
        {"2523.29.10", "", 32},
        {"CIM-CP2-5", "PRODUTO->CODINTERNO"},
        {"CIM-CP2-50", "complementoproduto.codprofabricante", 0, 39},
        {"SC", "produto->unid1", 41},
        {"RO,PP", "vCodPrecoCusto(produto->precocomp, '999.99')"},
        {"Desconto promocional", "'Desconto promocional'"},
        next("99999"),
        amount("25,00", 1),
        amount("7,13", 2),
        amount("", 3),
        amount("25,00", 4),
        {"", "itnfsai->quant"},
        {"", "produto->descr"},
        {"Avulso", "foraest->descr"},
        next("T0003"),
        {"Palete retornável", "produto->descr"},
        {"", "produto->precocomp"},
        {"", "produto->unid1", 41},
    });

    // Halves the tax of the first item: 10% of 31.01 is 3.10, and 50% of that is 1.55.
    setHeader({{"PERIPI", 50}});
    expectFields({amount("1,55", 5)});
}

TEST_F(InvoiceFieldsTest, AColumnThatOnlyOtherItemsHaveIsEmpty)
{
    addItem("00022");
    addItem("T0003");
    // A column missing from one item's product counts as blank in a plain field and as zero in an
    // expression, so Str gives "   0" and the whole prints as 0,00.
    expectFields({{"", "produto->desctext2", 0, 20},
                  {"", "itnfsai->textotecnico"},
                  next("T0003"),
                  {"0,00", "Str(produto->precocomp, 4) + ',00'"}});

    // Here no item has the column, which is an error and not a blank: the user is told its name
    // and the print fails.
    useLayout({{"produto->desctext9"}});
    prompts.expect("coluna desconhecida: produto.desctext9");
    EXPECT_FALSE(ImpNota(ws, numOrd));
}

TEST_F(InvoiceFieldsTest, TextProductsTakeTheSalesTextWhereTheLayoutOrTheCallerAsks)
{
    options.serviceGoods.gltpo_saida_produtos_terceiros = true;
    // Items 1 to 3 each get a sales text. The nested addItem call creates the item and supplies
    // its number to the text row in one go.
    for (const char* text : {"Bomba", "Motor", "Serra"})
        add("VENDATEXTOPADRAO",
            {{"NUMPED", numOrd}, {"ITEM", addItem("T0003")}, {"DESCR", text}, {"DESCTEXT2", "220 V"}});
    // The fourth item has no sales text, so it shows that the product's own description steps in.
    addItem("T0003");
    const QString own = "Palete retornável";
    // Codes 9 and 36 both move on an item, but only 36 takes the sales text. Item 2 therefore
    // prints its own description and not "Motor", item 3 prints "Serra", and item 4 falls back to
    // its own.
    expectFields({{"Bomba", "produto->descr", 0, 37},
                  {"220 V", "produto->desctext2"},
                  {own, "produto->descr", 0, 98},
                  {own, "produto->descr", 0, 9},
                  {"Serra", "produto->descr", 0, 36},
                  {own, "produto->descr", 0, 36}});

    // The caller's option turns the choice around: the plain field keeps the product's text, and
    // code 98, which gave that text before, now gives the sales text.
    options.tlImprimeVendaTexPadrao = true;
    expectFields({{own, "produto->descr"}, {"Bomba", "produto->descr", 0, 98}, {"Bomba", "", 17}});
}

TEST_F(InvoiceFieldsTest, Totals)
{
    addItem("00011", 3, 10.335_d);
    addItem("00000", 2, 20);
    addItem("T0003", 1, 35);
    // The parts are powers of two, so a result tells which of them were taken off. 937 is 1000 -
    // 63, without 1 to 32; 953 is 1000 - 47, which leaves the 16 of VALSUBSTRI in; 12 is freight 4
    // plus insurance 8.
    setHeader({{"VALCONTAB", 1000},
               {"VALIPI", 1},
               {"VALSERVICO", 2},
               {"VALFRETE", 4},
               {"VALSEGURO", 8},
               {"VALSUBSTRI", 16},
               {"OUTRASDESPESASINCLUSAS", 32},
               {"VALSEMICM", 64}});
    // Code 34 adds two columns of this row, 3 + 4 = 7, and code 35 gives its BASEICM5.
    add("CFOSAIDCAD", {{"NUMORD", numOrd}, {"CFO", "5102"}, {"VALSEMICM", 3}, {"OUTRICM", 4}, {"BASEICM5", 9}});
    expectFields({amount("937,00", 6),
                  amount("933,00", 7),
                  amount("12,00", 8),
                  amount("0,00", 9),
                  amount("999,00", 11),
                  amount("7,00", 34),
                  amount("9,00", 35),
                  amount("953,00", 37),
                  amount("937,00", 52),
                  amount("31,01", 64),
                  {"", "'Desconto promocional'"}});

    // The highlighted freight lowers the goods total by 12, from 937 to 925.
    options.freightHighlight = FreightHighlight{100, "2", 100, 12, 12, true};
    expectFields({amount("925,00", 6)});

    // The discount rate is taken on the amount before discount: 250 / (1000 + 250) = 20%.
    setHeader({{"DESCONTO", 250}});
    expectFields({amount("1.149,00", 6), amount("20,00", 9), amount("1.249,00", 10)});
    options.msuframa = true;
    expectFields({amount("1.000,00", 6)});

    // The rate is the tax over a base of 100. One that lies close to a whole number is printed as
    // that number: 5.07 still becomes 5,00, and 5.08 is kept as it is.
    for (const auto& [tax, rate] : {std::pair{4.99_d, "5,00"}, {5.07_d, "5,00"}, {5.08_d, "5,08"}}) {
        setHeader({{"BASEISS", 100}, {"VALISS", tax}});
        expectFields({amount(rate, 12)});
    }
}

TEST_F(InvoiceFieldsTest, ClassificationListLeavesOutThePrePrintedOnes)
{
    // Classification 0002 counts as already on the form, so the list holds none up to it that
    // these items use. The four items leave 0003 and 0009, sorted and without the repeat.
    store.setParameter("MAICFPIMP", "0002");
    for (const char* cf : {"0009", "0003", "0009", "0002"})
        addItem("00011", 1, 10, {{"CF", cf}});
    // Place 3 of the list is empty because only two classifications remain. An item refers to its
    // place by letter with code 39 and by number with code 40: 0009 is B, 0003 is 1, and 0002,
    // being left out, gives nothing.
    expectFields({{"0003", "mcf( 1)", 19, 12},
                  {"8467.21.00", "mclafisc ( 2)", 20},
                  {"", "mcf( 3)", 19},
                  {"B", "", 39},
                  {"1", "", 40, 9, "", 2},
                  {"B", "", 39, 9},
                  {"", "", 39, 9}});
}

TEST_F(InvoiceFieldsTest, QuantitiesInTheOtherUnitsNeedOneUnitThroughout)
{
    store.run("update PRODUTOCAD set UNID3 = 'PAL', FACONV3 = 0.5 where CODPRO in ('00029', '00012')");
    // A conversion factor of zero is stored on purpose, and the product still has to take part in
    // the sums.
    store.run("update PRODUTOCAD set UNID1 = 'CX', UNID2 = 'UN', FACONV = 0 where CODPRO = '00012'");
    addItem("00029", 2, 8, {{"UNIDADE", "UN"}});
    addItem("00012", 4, 8, {{"UNIDADE", "UN"}});
    expectFields({{"14,0PAL / 24,0CX", "", 51, 0, "999.9"}});
    // One item in a unit that the others lack empties the whole field, since a sum across
    // different units would mean nothing.
    addItem("00011", 1, 8, {{"UNIDADE", "SC"}});
    expectFields({{"", "", 51, 0, "999.9"}});
}

TEST_F(InvoiceFieldsTest, RowsThatTheHeaderRefersTo)
{
    // Builds the cases with blank expectations and fills them from the front, so the texts must
    // follow the order of the cases and must not outnumber them. An empty list expects blanks
    // throughout. The @Z masks matter for that, because they print a zero as blank.
    const auto fields = [](const QStringList& printed) {
        std::vector<Case> cases{{"", "areaven->x", 0, 8},
                                {"", "vendedo->nome", 0, 14},
                                {"", "TABTRAN->NOME", 0, 16},
                                {"", "TABTRAN.NOME", 0, 16},
                                {"", "tabrote->x", 0, 17},
                                {"", "tabmetr->x", 0, 18},
                                {"", "cadacfo->desccfo", 0, 25},
                                {"", "inscsub->inscrest", 0, 33},
                                {"", "transpmotorista.nome", 0, 38},
                                {"", "caixabancaria_r.oid", 0, 40, "@Z 99999"},
                                {"", "cliente->cgc"},
                                {"", "'Cliente'", 0, 23},
                                {"", "pedicli->numorc", 0, 31},
                                {"", "nfsaida->numped", 0, 0, "@Z 9999"}};
        for (qsizetype index = 0; index < printed.size(); ++index)
            cases[index].printed = printed[index];
        return cases;
    };
    // Without a customer and the other references, even the quoted literal under code 23 stays off
    // the paper.
    setHeader({{"CODCLIE", oid::none}});
    expectFields(fields({}));

    // Each reference now leads to a row. The two carriers share code 16 and differ only in the
    // spelling of the field, arrow or dot, which is how CODTRAN and CODTRAN2 are both reached.
    setHeader({{"CODCLIE", 50102},
               {"CODVEND", "00003"},
               {"CODTRAN", "001"},
               {"CODTRAN2", "003"},
               {"CODROTE", "02"},
               {"CODMETRA", "03"},
               {"CFO", "5910"},
               {"VALSUBSTRI", 1},
               {"ESTADO", "SP"},
               {"LOCALPORTA", 50031},
               {"NUMPED", 9500}});
    // The customer's order must exist under the header's branch and NUMPED for its NUMORC to be
    // found.
    add("PEDICLICAD", {{"FILIAL", "01"}, {"NUMPED", 9500}, {"NUMORC", "A-12"}});
    set("COMPLNFFAT", {{"CGC_CPFMOTORISTA", "975.148.623-82"}});
    expectFields(fields({"Atacado", "Lúcia Ferraz Campos", "Transportes Trem Bão Ltda", "Geraldo Nunes Carreto",
                         "Contagem e Betim", "Fluvial", "Remessa de brinde", "816.417.263.110", "Antônio Dias Moreira",
                         "50031", "Construtora Serra Azul Ltda", "Cliente", "A-12", "9500"}));
}

TEST_F(InvoiceFieldsTest, RecipientAndDelivery)
{
    set("COMPLNFFAT", {{"CGC", "318.472.956-73"},
                       {"INSCREST", "ISENTO"},
                       {"BAIRRO", "Obra"},
                       {"CIDADE", "INDETERMINADO"},
                       {"FONE", "3555-9999"},
                       {"TIPOFRETE", "2"},
                       {"IMPDTSAI", "N"},
                       {"DTSAI", Date{2025, 3, 11}},
                       {"FLAGMENS", "N"}});
    // Without a delivery address the invoice's own recipient data is printed. Flags set to N hold
    // back the departure date and the message, and the city INDETERMINADO prints as blank. Code 30
    // keeps the last 6 characters, giving 956-73. Code 31 turns a number into a letter: 03 is C,
    // and 27 is past Z.
    expectFields({{"318.472.956-73", "mcgc", 18, 27},
                  {"Obra", "complnf->bairro", 24},
                  {"", "complnf->cidade"},
                  {"", "mbairro", 0, 7},
                  {"3555-9999", "complnf->fone", 33},
                  {"318.472.956-73", "", 57},
                  {"", "complnf->dtsai", 16},
                  {"", "empresa->mensag"},
                  {"2 - Frete por conta do destinatário", "", 48},
                  {"2 - Frete por conta do destinatário", "a code without a value", 13},
                  {"956-73", "Trim(complnf->cgc)", 30, 0, "", 6},
                  {"C", "'03'", 31},
                  {"", "'27'", 31}});

    set("COMPLNFFAT", {{"CODENDENT", 52102}, {"CODENDCOB", 52102}, {"FLAGMENS", "S"}});
    // The value belongs to both the customer and the delivery address, and code 57 prints it in
    // place of the recipient's number once that address is set.
    store.run(
        "insert into COMUNICACAO (OID, RITEM, RENDERECO, RTIPO, VALOR) values (880100, 50102, 52102, 19526, '123')");
    // The address now takes precedence over what the invoice holds, so the district reads Eldorado
    // although "Obra" is still stored.
    expectFields({{"Avenida do Minério 3400 Sala 5", "mendereco", 0, 7},
                  {"52.837.419/0001-04", "mcgc", 18, 27},
                  {"186.528374.0022", "minscrest"},
                  {"Eldorado", "complnf->bairro", 24},
                  {"123", "", 57},
                  {"ISENTO", "", 58},
                  {"Confira a mercadoria no ato da entrega.", "empresa->mensag"}});

    // A branch code that stands for a deposit must lead to its name and state through the arrow
    // and the dot spelling alike.
    setHeader({{"FILIAL", "DA"}});
    const QString deposit = "Depósito Anel Rodoviário";
    expectFields({{deposit, "filiais->nome"}, {deposit, "filiais.nome", 23}, {"MG", "filiais->estado", 13, 26}});
}

TEST_F(InvoiceFieldsTest, ReceivablesAndVolumesEndTheirBlocks)
{
    ws.company.mnffat = true;
    setHeader({{"VALCONTAB", 100}});
    addReceivables({{"A", 20}, {"B", 30}, {"C", 40}});
    // The first receivable is marked as payable at sight, so words take the place of its date. The
    // second keeps its date, two months after 10 March: 10/05/25.
    store.run({"update CONTAARECEBER set RTIPODEVENCIMENTO = 1159 where OID = ?", document + 1});
    add("LANCHECCXA", {{"NUMORD", numOrd}, {"DOCUMEN", oid_tipo_din}});
    add("CARVOLUFAT", {{"NUMORD", numOrd}, {"ESPECIE", "Caixa"}});
    // Instruction 11 moves to the next receivable. Once the third is passed, quoted literals are
    // suppressed as well, until instruction 13 starts over at the first. Volumes behave alike:
    // there is one, so 'second' stays blank.
    expectFields({{"A", "contaareceber->codigo", 21, 21},
                  {"A Vista", "contaareceber->vencimento", 44, 97},
                  {"VINTE REAIS", "", 15, 0, "", 40},
                  {"30", "mvaldup", 0, 11},
                  {"10/05/25", "contaareceber->vencimento", 46, 97},
                  {"Diversos", "contaareceber->codigo", 21},
                  {"40", "mvaldup", 0, 11},
                  {"", "'fourth'", 0, 11},
                  {"", "'fourth'", 0, 97},
                  {"A", "contaareceber->codigo", 0, 13},
                  {"3 Duplicata 1 Dinheiro", "", 59},
                  {"Caixa", "carvolu->especie", 0, 24},
                  {"", "'second'", 0, 10},
                  {"", "'second'", 0, 99}});

    store.setParameter("ORCAMENTO_COM_REVENDA", "S");
    // For a reseller sale the invoice total replaces the receivables' own values. 100 does not
    // divide by three, as 3 x 33,33 is 99,99, so one part prints as 33,34.
    options.resellerSale = true;
    expectFields({{"100", "mvaldup"}, {"33,34", "mvaldup", 0, 21}, {"33,33", "mvaldup", 0, 11}});
    // The split exists on paper only; the stored value remains 20.
    EXPECT_EQ(store.value({"select VALORNAMOEDA1 from DOCDEORIGEM where OID = ?", document + 1}), Value{20});
}

TEST_F(InvoiceFieldsTest, ItemOrdersAndCommitmentOrders)
{
    // The three products are expected in print order. An empty third text means that the invoice
    // has run out of items.
    const auto expectOrder = [&](const char* first, const char* second, const char* third) {
        expectFields({{first, "itnfsai->codpro", 0, 20}, next(second), next(third)});
    };
    addItem("00038", 1, 10, {{"UNIDADE", "UN"}});
    addItem("00016");
    addItem("00028");
    setHeader({{"NUMPED", 9500}});
    add("PEDICLICAD", {{"FILIAL", "01"}, {"NUMPED", 9500}, {"EMPENHO", 1}});
    // The order is marked as a commitment but has no commitment rows yet, so the items come as
    // they were added.
    expectOrder("00038", "00016", "00028");

    // Gives items 1, 2 and 3 the places 2, 3 and 1 and marks item 2 as lost. The print then starts
    // with 00028, goes on to 00038 and leaves out 00016.
    for (const auto& [item, order, lost] : {std::tuple{1, 2, 0}, {2, 3, 1}, {3, 1, 0}}) {
        add("ITNFSAIEMPENHO", {{"NUMORD", numOrd},
                               {"ITEM", "0000" + QString::number(item)},
                               {"RITEMCLI", item},
                               {"ORDEM", order},
                               {"UNIDADENF", "CX"},
                               {"QUANTNF", 4},
                               {"PRECOUNITNF", 2.75_d}});
        add("ITEMCLIEMPENHO", {{"ITEM", item}, {"COTACAOPERDIDA", lost}});
    }
    expectOrder("00028", "00038", "");

    // Sorting by product code brings the lost item back. Unit, quantity and amount come from the
    // commitment row, 4 x 2.75 = 11.00, and not from the invoice item.
    ws.company.gcOrdenacaoItemNF = "CL";
    expectOrder("00016", "00028", "00038");
    expectFields({{"CX", "itnfsai.unidade"}, {"4", "itnfsai->quant"}, amount("11,00", 1)});

    ws.company.gcOrdenacaoItemNF = "L";
    // The locations run against the product codes, so this order differs from the previous one: 1
    // for 00028, 2 for 00038, 3 for 00016.
    store.run("update ITEMFILEST set LOCALIZ = case CODPRO when '00016' then '3' when '00038' then '2' else '1' end");
    expectOrder("00028", "00038", "00016");
}

TEST_F(InvoiceFieldsTest, AnItemShowsTheLotsThatTheCouponTookForIt)
{
    // ITEMPEDIDO 321 ties this item to item 00004 of the coupon. The lots are recorded under the
    // coupon's number and item, so they can be found only by way of that shared value.
    addItem("00028", 5, 80, {{"ITEMPEDIDO", 321}});
    add("ITNFSAICAD", {{"NUMORD", 6000}, {"ITEM", "00004"}, {"ITEMPEDIDO", 321}});
    add("SAIDALOTE", {{"FILIAL", "01"},
                      {"NUMORD", 6000},
                      {"RITEM", "00004"},
                      {"CODPRO", "00028"},
                      {"LOTEINTERNO", "000001"},
                      {"QUANT", -5}});
    // The same internal lot number in another branch must not be picked up.
    add("LOTE", {{"FILIAL", "02"}, {"CODPRO", "00028"}, {"LOTEINTERNO", "000001"}, {"LOTE", "ELSEWHERE"}});
    store.run("update LOTE set TONALIDADE = 50011, BITOLA = 50012 where FILIAL = '01'");
    options.gcNumordCupom = 6000;
    useLayout({{"produto->descr", 63, 20}});
    // One layout row grows into three lines, which is why whole pages are compared. The outgoing
    // quantity is stored as -5 and printed without its sign.
    EXPECT_EQ(printPages().at(0),
              (QStringList{"Porcelanato bege 60 x 60 cm", "L:PB2411A-T:Matriz-B:Filial", "Quantidade: 5,000"}));
}

TEST_F(InvoiceFieldsTest, TheBranchsOwnLayoutComesFirstAndTheGoodsLayoutLast)
{
    const auto chosen = [&](InvoiceKind kind) { return readFormatter(ws, kind).at(0).campo; };
    store.run("delete from FORNFISFAT");
    // None of these rows is meant for services in branch 01: one has another kind, one another
    // branch. The row with both columns blank is what remains.
    store.run("insert into FORNFISFAT (FILIAL, TIPONOTA, CAMPO) values ('01', 'C', 'never'), ('02', 'S', 'other'),"
              " (' ', ' ', 'common')");
    EXPECT_EQ(chosen(InvoiceKind::Service), "common");

    store.run("insert into FORNFISFAT (FILIAL, TIPONOTA, CAMPO, LINHA) values (' ', 'S', 'services', '1'),"
              " ('01', 'V', 'nine', '9'), ('01', 'V', 'ten', '10')");
    // A blank branch with the matching kind wins over the row that leaves both blank.
    EXPECT_EQ(chosen(InvoiceKind::Service), "services");
    EXPECT_EQ(chosen(InvoiceKind::Goods), "ten") << "lines are ordered as texts";
    // Just the two rows of the chosen layout are read; the common ones are not mixed in.
    EXPECT_EQ(readFormatter(ws, InvoiceKind::Goods).size(), 2);
}

TEST_F(InvoiceFieldsTest, AnOlderTableWithoutKindsServesBothInvoices)
{
    store.run("drop table FORNFISFAT");
    // The table is made again without TIPONOTA, so reading a layout must not depend on that
    // column.
    store.run("create table FORNFISFAT (FILIAL char(2), CAMPO char(50), CODCALC smallint, CODINST smallint,"
              " COLUNA char(3), LINHA char(2), MASCARA char(80), TAMIMPR smallint, DECIMAIS smallint, PRIPAG char(1))");
    add("FORNFISFAT", {{"FILIAL", " "}, {"CAMPO", "mnumnota"}});
    EXPECT_EQ(print().trimmed(), "000500");
    EXPECT_EQ(print(InvoiceKind::Service).trimmed(), "000500");
}

TEST_F(InvoiceFieldsTest, APackedRowHasItsPartsInFixedPlaces)
{
    useLayout({{"mvaldup", 5, 97, 120, 7, "999.99", 12, 2, PageCondition::LastPage}});
    const PackedFormatter packed = packFormatter(store.rows("select * from FORNFISFAT where FILIAL = '01'"));
    EXPECT_EQ(packed.formata, QStringList{padRight("mvaldup", 50) + " 59712007" + padRight("999.99", 80) + "12 2N"});
    EXPECT_EQ(packed.formataux, QStringList{"07"});

    // Unpacking must restore the numbers and strip the padding from the texts.
    const FormatterRow row = unpackFormatterRow(packed.formata[0]);
    EXPECT_EQ((std::array{row.codCalc, row.codInst, row.coluna, row.linha, row.tamImpr, row.decimais}),
              (std::array{5, 97, 120, 7, 12, 2}));
    EXPECT_EQ(row.campo + row.mascara + static_cast<char>(row.priPag), "mvaldup999.99N");
}

// LinMens counts the lines a message needs at a given width: 14 characters fit once in 14 and need
// two lines in 13. An unknown message takes 0 lines, yet a width of zero gives 1.
TEST_F(InvoiceFieldsTest, HelpersOfRecording)
{
    // "Isento de ICMS" has 14 characters.
    EXPECT_EQ((std::array{LinMens(ws, "01", 14), LinMens(ws, "01", 13), LinMens(ws, "ZZ", 14), LinMens(ws, "ZZ", 0)}),
              (std::array{1, 2, 0, 1}));

    EXPECT_TRUE(fVerificaContribuinte(ws, 50102));
    EXPECT_TRUE(fVerificaContribuinte(ws, 50012));
    // Either of two attributes is enough to end the status: an N in the one, or the word Isento in
    // the other.
    store.run("update ADITIVO set SVALOR = 'N' where RITEM = 50102 and RDEFINICAO = 17648");
    store.run("update ADITIVO set SVALOR = 'Isento' where RITEM = 50012 and RDEFINICAO = 3009");
    EXPECT_FALSE(fVerificaContribuinte(ws, 50102));
    EXPECT_FALSE(fVerificaContribuinte(ws, 50012));

    // The city is matched without regard to case or outer blanks. An empty city falls back on the
    // given OID, while a filled one decides by itself, and its apostrophe must do no harm.
    EXPECT_TRUE(fVerificaAreaSuframa(ws, " manaus "));
    EXPECT_TRUE(fVerificaAreaSuframa(ws, "", 50104));
    EXPECT_FALSE(fVerificaAreaSuframa(ws, "Olho d'Água", 50104));
    EXPECT_FALSE(fVerificaAreaSuframa(ws, ""));

    ws.company.mCodigoPrecoCusto = "ABCDE";
    // Each digit picks a letter counted from 0, so 1234 becomes BCDE and 0 becomes A. The five
    // letters do not reach 9, which is dropped: " 1.234,90" turns into " B.CDE,A".
    EXPECT_EQ(vCodPrecoCusto(ws, 1234.9_d, "99,999.99"), " B.CDE,A");
}

} // namespace
} // namespace korvel::test
