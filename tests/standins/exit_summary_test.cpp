/*
 * Calls resumoDeSaidas within the test process and checks where the report ends up: text viewer,
 * preview, text file, printer or document. A test stores the RESA option, queues on `user` the
 * forms to come with their answers and on `prompts` the messages, and calls the report last,
 * because that call works through what was queued. Checks inside queued steps therefore run during
 * the call, while those written after it see the finished result. Tests whose boxes must be
 * verified or must open a choice first add selectionChecks to the filter's validators.
 */
#include "fiscal/printing/print_options.h"
#include "platform/system/runtime_error.h"
#include "search/report_screens.h"
#include "search/ui/multi_selection.h"
#include "search/validators/registry.h"
#include "standins/drawn_reports.h"
#include "standins/exit_summary.h"
#include "support/forms/form_driver.h"
#include "support/paths.h"
#include "support/store/store_test.h"

#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace korvel::test {
namespace {

/// The summary of exit invoices, run as the billing toolbar runs it, over seventy invoices of one seller.
class ExitSummaryTest : public StoreTest {
protected:
    ExitSummaryTest()
    {
        // These are Esc and the letter M. The printer test selects this first entry with tiphoriz
        // "1" and expects both bytes ahead of the title.
        ws.printing.mcarhoriz[0] = "Chr(27)+Chr(77)";
        QDir{}.mkpath(buildPath("screenshots"));
        // Numbers 1 to 140 give orders 7001 to 7140 and invoices 1001 to 1140. Odd ones go to
        // seller 00003 and even ones to 00001, seventy each, so 1139 is the last of 00003 and 1140
        // must be missing from that seller's report. The value is 12.5 times the number: 12.5 for
        // the first, 1750 for the last.
        for (int number = 1; number <= invoiceCount; ++number)
            store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB) "
                       "values (?, ?, ?, ?, ?, ?, ?)",
                       7000 + number, "01", QString::number(1000 + number), "1", DateTime{Date{2025, 3, 1}},
                       number % 2 ? "00003" : "00001", Decimal{number * 125} / 10});
    }

    // Serves the first option of a test, as it adds a row. A later option in the same test has to
    // find that row and store over it. The table is gone on return, before the report runs.
    void storeOption(const PrintOptions& options)
    {
        OptionTable table{ws, "FAT"};
        table.add("RESA", options);
    }

    /// Confirms the filter with its seller, and leaves the rest to `then`.
    void run(const std::function<void(FormDriver&)>& then = {})
    {
        user.expectForm("Filtro -> Resumo de Saídas").type("\t00003").press(Qt::ALT | Qt::Key_I);
        if (then)
            then(user);
        // Has to come last: whatever `then` queues for the forms after the filter must be waiting
        // when the report opens them.
        resumoDeSaidas(ws, {});
    }

    QStringList screenFiles() const { return QDir{ws.folder}.entryList({"*.dbf"}, QDir::Files); }

    // A file that cannot be opened gives the same empty result as an empty one, so a test for
    // emptiness also passes when no file was made.
    QByteArray fileOf(const QString& name) const
    {
        QFile file{ws.path(name)};
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
    }

    static constexpr int invoiceCount = 140;
    // Filled after the base class is ready and before the constructor's body runs, so it is the
    // state of the folder ahead of any report. It has to stay a member with an initializer for
    // that.
    const QStringList screenFilesBefore = screenFiles();
    FormDriver user;
};

TEST_F(ExitSummaryTest, OnTheScreenItShowsInTheViewerAndLeavesNoFile)
{
    storeOption({.disp = "V"});
    run([](FormDriver& user) {
        user.expectForm("Relatório em Vídeo")
            .expectText("Resumo de Saídas")
            .check([&user] {
                const auto* text = user.form().findChild<QPlainTextEdit*>();
                // When this fails it leaves the lambda alone; the test itself goes on.
                ASSERT_TRUE(text);
                EXPECT_TRUE(text->toPlainText().contains("Vendedor: = 00003"));
                // 1139 is the seller's last invoice, so finding it shows that the viewer got the
                // report to its end.
                EXPECT_TRUE(text->toPlainText().contains("1139"));
                EXPECT_FALSE(text->toPlainText().contains("1140"));
            })
            .screenshot(buildPath("screenshots/report-viewer.png"))
            .press(Qt::Key_Escape);
    });
    EXPECT_EQ(screenFiles(), screenFilesBefore);
}

TEST_F(ExitSummaryTest, ItsHeadingNamesTheBranchThatTheFilterCriteriaLeaveOut)
{
    storeOption({.disp = "V"});
    user.expectForm("Filtro -> Resumo de Saídas").type("01").press(Qt::ALT | Qt::Key_I);
    user.expectForm("Relatório em Vídeo")
        .check([&] {
            const QString text = user.form().findChild<QPlainTextEdit*>()->toPlainText();
            // The match starts with the end of a ruled line, so the branch must stand directly
            // below it and fill a line of its own.
            EXPECT_TRUE(text.contains("=+\nFilial: 01 - Matriz\n")) << text.left(800).toStdString();
            EXPECT_TRUE(text.contains("1140"));
        })
        .press(Qt::Key_Escape);
    resumoDeSaidas(ws, {});
}

TEST_F(ExitSummaryTest, WithNothingFilledInItListsEveryInvoice)
{
    storeOption({.disp = "V"});
    user.expectForm("Filtro -> Resumo de Saídas").press(Qt::ALT | Qt::Key_I);
    user.expectForm("Relatório em Vídeo")
        .check([&] {
            const QString text = user.form().findChild<QPlainTextEdit*>()->toPlainText();
            // The two ends of the numbers entered, which also belong to different sellers: 1001 to
            // 00003 and 1140 to 00001.
            EXPECT_TRUE(text.contains("1001"));
            EXPECT_TRUE(text.contains("1140"));
        })
        .press(Qt::Key_Escape);
    resumoDeSaidas(ws, {});
}

TEST_F(ExitSummaryTest, ItsFiscalCodeAndOperationTypeAreThoseOfExitsOnRecord)
{
    // Orders 7001 and 7003 are invoices 1001 and 1003, both of seller 00003. Invoice 1005 is of
    // the same seller but gets neither code, so it has to drop out of the report.
    store.run({"update NFSAIDACAD set CFO = '5102', TPO = '201' where NUMORD in (7001, 7003)"});
    ws.component<FilterValidators>().add(selectionChecks());
    storeOption({.disp = "V"});
    // None of the invoices entered here has the code 1102. Its four digits fill the box, so the
    // check runs without a Tab; the refused value is wiped and the focus stays.
    prompts.expect("C.F.O.P Invalido");
    user.expectForm("Filtro -> Resumo de Saídas").type("\t00003\t\t\t\t1102").check([this] {
        EXPECT_EQ(user.form().currentField()->value(), "");
    });
    // The digits typed next are split by the boxes they fill: 5102 is accepted and moves the focus
    // on, 999 is refused and wiped, and 201 then goes into the emptied box.
    prompts.expect("Tipo de Operação não cadastrada!");
    // The operation type moves on to the last row, a choice of categories, to which Imprimir sends the focus back once.
    user.type("5102999201").press(Qt::ALT | Qt::Key_I).check([this] {
        EXPECT_EQ(user.form().currentField()->value(), "N");
    });
    user.press(Qt::ALT | Qt::Key_I);
    user.expectForm("Relatório em Vídeo")
        .check([this] {
            const QString text = user.form().findChild<QPlainTextEdit*>()->toPlainText();
            EXPECT_TRUE(text.contains("CFOP: = 5102"));
            EXPECT_TRUE(text.contains("1001"));
            EXPECT_TRUE(text.contains("1003"));
            EXPECT_FALSE(text.contains("1005"));
        })
        .press(Qt::Key_Escape);
    resumoDeSaidas(ws, {});
}

TEST_F(ExitSummaryTest, AFileGetsTheTextAloneAndAPrinterItsControlBytesAndTheUserIsToldWhere)
{
    storeOption({.disp = "A", .arqsaida = "resumo.txt", .tiphoriz = "1"});
    prompts.expect("Resumo de Saídas gravado no arquivo resumo.txt: 70 notas fiscais.");
    run();
    EXPECT_EQ(prompts.shown.back().icon, MessageBox::Icon::Information);
    const QByteArray file = fileOf("resumo.txt");
    // The í is the single byte ED here, not a UTF-8 pair. The literal is cut in two because d and
    // a are hexadecimal digits too, and an unbroken \xeddas would read them as part of the escape.
    EXPECT_TRUE(file.startsWith("Resumo de Sa\xed"
                                "das"))
        << file.left(40).toStdString();
    EXPECT_TRUE(file.contains("V A N T R E L"));

    // Put back to false because the same work space serves the next report.
    ws.printing.maxbtnimp = false;
    {
        OptionTable table{ws, "FAT"};
        // Moves to the row that storeOption added, so that store replaces its values.
        table.find("RESA");
        table.store({.disp = "P", .impsaida = "CHK2", .tiphoriz = "1"});
    }
    prompts.expect("Resumo de Saídas enviado para a impressora CHK2: 70 notas fiscais.");
    run();
    EXPECT_TRUE(store.printed("CHK2").startsWith("\x1bMResumo de Saídas"));

    // A printer that did not take it is not said to have.
    ws.printing.maxbtnimp = false;
    store.setPrinterReady("CHK2", false);
    {
        // Answers the printer's error with GoOn so that the report runs on to its end. No message
        // is queued for this run, as the one about sending must not appear.
        const ErrorHandlerScope goOn{[](const RuntimeError&) { return Recovery::GoOn; }};
        run();
    }
    store.setPrinterReady("CHK2", true);
    // Counted after the printer is ready again: the single job is that of the first run, and the
    // refused one has not been printed late.
    EXPECT_EQ(store.printJobs("CHK2").size(), 1);
}

TEST_F(ExitSummaryTest, EscStopsALongReportAndLeavesNoFile)
{
    for (const PrintOptions& options :
         {PrintOptions{.disp = "A", .arqsaida = "resumo.txt"}, PrintOptions{.disp = "V"}}) {
        {
            OptionTable table{ws, "FAT"};
            // The first pass adds the row and the second finds it and stores over it.
            table.find("RESA") ? table.store(options) : table.add("RESA", options);
        }
        // Set before the run, so the report finds Esc pressed when it looks for it, and cleared at
        // the end of the pass.
        prompts.escapePressed = true;
        prompts.expect("Impressão abortada!!!");
        run();
        EXPECT_TRUE(fileOf("resumo.txt").isEmpty());
        EXPECT_EQ(screenFiles(), screenFilesBefore);
        prompts.escapePressed = false;
    }
}

TEST_F(ExitSummaryTest, WhenNoInvoiceMatchesItSaysSoPrintsNothingAndShowsTheFilterAgainAsTyped)
{
    for (const PrintOptions& options : {PrintOptions{.disp = "V"}, PrintOptions{.disp = "A", .arqsaida = "resumo.txt"},
                                        PrintOptions{.disp = "P", .tiphoriz = "1"}}) {
        // The passes share their checks, so a failure needs the output type to tell which of them
        // it came from.
        SCOPED_TRACE(options.disp.toStdString());
        ws.component<FilterValidators>().add(selectionChecks());
        {
            OptionTable table{ws, "FAT"};
            table.find("RESA") ? table.store(options) : table.add("RESA", options);
        }
        // A seller with no invoice, asked for as a beginning: past the other boxes to its operator.
        prompts.expect("Nenhum registro foi encontrado!");
        // Sellers 00001 and 00003 share the invoices, so 00002 matches nothing. After its five
        // digits, seven Tabs pass the two dates, the customers, the value, the fiscal code, the
        // operation type and the categories. End then picks the last operator in the list, which
        // the check below reads back as "$ (Contido)".
        user.expectForm("Filtro -> Resumo de Saídas").type("\t00002\t\t\t\t\t\t\t").press(Qt::Key_End);
        user.press(Qt::ALT | Qt::Key_I);
        // The same call of resumoDeSaidas shows the filter a second time. The Tab goes from the
        // branch to the seller, and the closing Escape gives up the filter so that the call can
        // return.
        user.expectForm("Filtro -> Resumo de Saídas")
            .type("\t")
            .check([this] {
                EXPECT_EQ(user.form().currentField()->value(), "00002");
                EXPECT_EQ(user.form().findChildren<QComboBox*>().at(1)->currentText(), "$ (Contido)");
                EXPECT_EQ(screenFiles(), screenFilesBefore);
            })
            .press(Qt::Key_Escape);
        resumoDeSaidas(ws, {});
        // Holds for a missing file as well, since fileOf then returns nothing.
        EXPECT_FALSE(fileOf("resumo.txt").contains("Resumo"));
        EXPECT_TRUE(store.printJobs("PRN").isEmpty());
        ws.printing.maxbtnimp = false;
    }
}

TEST_F(ExitSummaryTest, AsAGraphicReportItPreviewsOnePagePerPageOfText)
{
    storeOption({.disp = "V", .lTemReport = true, .orientacao = 1});
    run([](FormDriver& user) {
        user.expectForm("Vantrel Informática - Relatório em Vídeo")
            .check([&user] {
                auto* pages = user.form().findChild<QPrintPreviewWidget*>();
                ASSERT_TRUE(pages);
                // Has the pages laid out before they are counted.
                pages->updatePreview();
                // The seller's seventy invoices take two pages of text.
                EXPECT_EQ(pages->pageCount(), 2);
            })
            .screenshot(buildPath("screenshots/report-preview.png"))
            .press(Qt::Key_Escape);
    });
    EXPECT_EQ(screenFiles(), screenFilesBefore);
}

TEST_F(ExitSummaryTest, AsADocumentItWritesAnOpenDocumentWithOnePagePerPage)
{
    storeOption({.disp = "A", .arqsaida = "resumo.odt", .lTemReport = true, .orientacao = 1});
    prompts.expect("Resumo de Saídas gravado no documento resumo.odt: 70 notas fiscais.");
    run();
    ASSERT_TRUE(QFile::exists(ws.path("resumo.odt")));

    QProcess unzip;
    // An OpenDocument file is a zip archive; -p writes the one member to standard output. The test
    // needs the unzip tool on the path.
    unzip.start("unzip", {"-p", ws.path("resumo.odt"), "content.xml"});
    ASSERT_TRUE(unzip.waitForFinished());
    ASSERT_EQ(unzip.exitCode(), 0);
    const QByteArray content = unzip.readAllStandardOutput();
    QXmlStreamReader xml{content};
    QStringList breakingStyles;
    QString style;
    QStringList paragraphs;
    int pagesBroken = 0;
    std::map<QString, QString> fontOfStyle;
    // One pass is enough because the automatic styles stand ahead of the body in content.xml.
    // `style` holds the last style opened, so the properties nested in it are booked under its
    // name, and by the time a paragraph comes up the styles that break a page are known.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"text-properties")
            fontOfStyle[style] = xml.attributes().value("fo:font-family").toString();
        if (xml.name() == u"style")
            style = xml.attributes().value("style:name").toString();
        else if (xml.name() == u"paragraph-properties" && xml.attributes().value("fo:break-before") == u"page")
            breakingStyles << style;
        else if (xml.name() == u"p") {
            // Adds one for a paragraph whose style starts a new page. Two pages need one break,
            // hence the 1 expected below.
            pagesBroken += breakingStyles.contains(xml.attributes().value("text:style-name").toString());
            // Includes child elements because the text sits in spans, on which the default
            // behaviour would raise an error. This reads past those spans, so the loop does not
            // meet them and their fonts are gathered separately below.
            paragraphs << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(pagesBroken, 1);
    EXPECT_TRUE(paragraphs.join('\n').contains("Resumo de Saídas"));
    EXPECT_TRUE(paragraphs.join('\n').contains("1139"));
    // Its columns line up: all its text is of fixed pitch, and a run of blanks is kept whole.
    QStringList fonts;
    for (const QRegularExpressionMatch& span :
         QRegularExpression{R"re(<text:span text:style-name="([^"]+)")re"}.globalMatch(QString{content}))
        fonts << fontOfStyle[span.captured(1)];
    // One name is left if the spans agree. A span whose style has no recorded font adds an empty
    // name and so fails the comparison.
    fonts.removeDuplicates();
    EXPECT_EQ(fonts, QStringList{"DejaVu Sans Mono"});
    // XML readers of this format collapse repeated blanks, so a run of them is written as one
    // element with a count.
    EXPECT_TRUE(content.contains("<text:s text:c="));
}

TEST_F(ExitSummaryTest, ADocumentThatCannotBeWrittenIsSaidSoAndNotSaidToBeWritten)
{
    // The folder faltando is not there, so the document cannot be created. The message gives the
    // full path, unlike the one for a document that was written.
    storeOption({.disp = "A", .arqsaida = "faltando/resumo.odt", .lTemReport = true, .orientacao = 1});
    prompts.expect("Não foi possível gravar o documento " + ws.path("faltando/resumo.odt") + ".");
    run();
    EXPECT_FALSE(QFile::exists(ws.path("faltando/resumo.odt")));
    // One message in total: the refusal is not followed by the usual one about success.
    EXPECT_EQ(prompts.shown.size(), 1U);
}

TEST_F(ExitSummaryTest, ACustomerRowChoosesTheCustomersByNameAndDocumentAndTheReportListsOnlyTheirs)
{
    ws.component<FilterValidators>().add(selectionChecks());
    storeOption({.disp = "V"});
    // The first customer is found by name, the second by document, and the third is not chosen, so
    // 2003 must stay out.
    const std::pair<int, Oid> invoices[] = {{2001, 50101}, {2002, 50107}, {2003, 50108}};
    for (const auto& [number, customer] : invoices)
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB, CODCLIE) "
                   "values (?, ?, ?, ?, ?, ?, ?, ?)",
                   number, "01", QString::number(number), "1", DateTime{Date{2025, 3, 1}}, "00003", Decimal{10},
                   customer});
    // The seller fills its box and moves on; then the two dates and the customer row.
    user.expectForm("Filtro -> Resumo de Saídas").type("\t00003\t\tS");
    // Two searches add to one list: Maria by name, then 42958 by document. Nome is clicked again
    // in between so that the second search goes by the document. The count of 2 shows that the
    // first find was kept.
    user.expectForm("Seleção de Clientes")
        .click("Nome")
        .type("Maria\t")
        .click("Nome")
        .click("CNPJ/CPF")
        .type("42958\t")
        .check([this] { EXPECT_EQ(user.form().findChild<QListWidget*>("ListSel")->count(), 2); })
        .screenshot(buildPath("screenshots/customer-selection.png"))
        .click("OK");
    prompts.expect("2 itens selecionados");
    // The report takes the customers only while the row says "S".
    user.expectForm("Filtro -> Resumo de Saídas").press(Qt::ALT | Qt::Key_I);
    user.expectForm("Relatório em Vídeo")
        .check([&] {
            const QString text = user.form().findChild<QPlainTextEdit*>()->toPlainText();
            EXPECT_TRUE(text.contains("2001") && text.contains("2002")) << text.toStdString();
            // 1139 is of the same seller but was entered without a customer, so the choice
            // excludes it too.
            EXPECT_FALSE(text.contains("2003") || text.contains("1139"));
            // The heading names whom the row chose.
            EXPECT_TRUE(text.contains("=+\nClientes: João Batista Pereira, Maria da Conceição Souza\n"));
        })
        .press(Qt::Key_Escape);
    resumoDeSaidas(ws, {});
}

TEST_F(ExitSummaryTest, ItsHeadingCountsAChoiceOfMoreCustomersThanAStatementTakes)
{
    ws.component<FilterValidators>().add(selectionChecks());
    storeOption({.disp = "V"});
    // More than the 2,100 values allowed in one statement, so a list with one value per customer
    // could not be sent whole.
    constexpr int customers = 2200;
    for (int n = 0; n < customers; ++n) {
        // Customers get 960000 to 962199 and their links 950000 to 952199, so the two ranges do
        // not meet. The one invoice below belongs to 960007, the eighth customer.
        const int customer = 960000 + n;
        store.run({"insert into ITEM (OID, CID, CODIGO, NOME) values (?, 45, ?, ?)", customer, QString::number(n),
                   "Cliente de Balcão " + QString::number(n)});
        store.run({"insert into PESSOA (OID) values (?)", customer});
        store.run({"insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (?, ?, 2121)", 950000 + n, customer});
    }
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB, CODCLIE) values "
               "(2001, '01', '2001', '1', ?, '00003', 10, 960007)",
               DateTime{Date{2025, 3, 1}}});
    // Past the branch, the seller and the two dates to the customer row.
    user.expectForm("Filtro -> Resumo de Saídas").type("\t\t\t\tS");
    // The beginning of the name finds the whole series, and IncTodos takes what was found in one
    // step, which the message confirms as 2200.
    user.expectForm("Seleção de Clientes").click("Nome").type("Cliente de Balc\t").click("IncTodos").click("OK");
    prompts.expect("2200 itens selecionados");
    user.expectForm("Filtro -> Resumo de Saídas").press(Qt::ALT | Qt::Key_I);
    user.expectForm("Relatório em Vídeo")
        .check([this] {
            const QString text = user.form().findChild<QPlainTextEdit*>()->toPlainText();
            // With this many chosen the heading gives their number in place of the names that a
            // short choice gets.
            EXPECT_TRUE(text.contains("=+\nClientes: 2200 selecionados\n")) << text.left(800).toStdString();
            EXPECT_TRUE(text.contains("2001"));
        })
        .press(Qt::Key_Escape);
    resumoDeSaidas(ws, {});
    // A T-SQL server takes no more than 2,100 values in a statement.
    for (const Statement& statement : wiretap.sent)
        EXPECT_LE(statement.values().size(), 2100U) << statement.text().left(80).toStdString();
}

TEST_F(ExitSummaryTest, TheDefaultCustomerChosenTakesTheCounterSalesThatNameNobody)
{
    ws.component<FilterValidators>().add(selectionChecks());
    storeOption({.disp = "V"});
    // 2004 has no customer, 2005 has another one and 2006 has the default customer, 50112.
    // Choosing the default must bring in both 2004 and 2006.
    const std::pair<int, Oid> invoices[] = {{2004, oid::none}, {2005, 50101}, {2006, 50112}};
    for (const auto& [number, customer] : invoices)
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB, CODCLIE) "
                   "values (?, ?, ?, ?, ?, ?, ?, ?)",
                   number, "01", QString::number(number), "1", DateTime{Date{2025, 3, 1}}, "00003", Decimal{10},
                   customer});
    user.expectForm("Filtro -> Resumo de Saídas").type("\t00003\t\tS");
    user.expectForm("Seleção de Clientes").click("Nome").type("Consumidor\t").click("OK");
    prompts.expect("1 item selecionado");
    user.expectForm("Filtro -> Resumo de Saídas").press(Qt::ALT | Qt::Key_I);
    user.expectForm("Relatório em Vídeo")
        .check([&] {
            const QString text = user.form().findChild<QPlainTextEdit*>()->toPlainText();
            EXPECT_TRUE(text.contains("2004") && text.contains("2006")) << text.toStdString();
            EXPECT_FALSE(text.contains("2005"));
        })
        .press(Qt::Key_Escape);
    resumoDeSaidas(ws, {});
}

} // namespace
} // namespace korvel::test
