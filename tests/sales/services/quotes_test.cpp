#include "sales/quotes/quote_printing.h"
#include "sales/services/services_test.h"
#include "shell/program/outside_programs.h"

namespace korvel::test {
namespace {

class QuotePrintingTest : public SalesServiceTest {
protected:
    QuotePrintingTest()
    {
        ws.component<OutsidePrograms>().add("OrcRorc", [this](const OutsidePrograms::Arguments& arguments) {
            printed.push_back(lines(ws.areas["PediCli"], "NUMPED VIAMONT").at(0));
            given = arguments;
            hadCarriers = ws.areas.isOpen("TabTran");
        });
    }

    std::vector<std::string> printed;
    OutsidePrograms::Arguments given;
    bool hadCarriers = false;
};

TEST_F(QuotePrintingTest, PrintsAreCountedOnceTheOrderIsMoreThanAQuote)
{
    // This leaves 1002 a mere quote, so its print shows 0 and stores no count, while 1001 goes to
    // 1 and then 2.
    store.run("update PEDICLICAD set SITVEN = 'A' where NUMPED = 1002");
    for (const int order : {1001, 1001, 1002})
        ImprimeOrcammento(ws, order, 1, 2);

    EXPECT_THAT(printed, ElementsAre("1001|1", "1001|2", "1002|0"));
    EXPECT_THAT(stored("select NUMPED, VIAMONT from PEDICLICAD where VIAMONT > 0"), ElementsAre("1001|2"));
    // Each print gives two notices, so skipping four leaves those of the third.
    EXPECT_EQ(prompts.notices.mid(4), (QStringList{"Imprimindo Orçamento. Aguarde...", ""}));
}

TEST_F(QuotePrintingTest, CallersCursorsComeBackWhole)
{
    Cursor& own = ws.areas.open("PediCli", store.rows("select * from PEDICLICAD order by NUMPED"));
    own.goTo(3);
    EXPECT_TRUE(OrcamentoGerador(ws, 1001));

    EXPECT_THAT(given, ElementsAre(2, 3, true));
    EXPECT_TRUE(hadCarriers);
    // TabTran closes because the printing opened it; one that the caller had open survives, as the
    // end shows.
    EXPECT_FALSE(ws.areas.isOpen("TabTran"));
    EXPECT_EQ(ws.areas.selected(), &own);
    EXPECT_EQ(own.trimmed("RAZAOCLI"), "Ipê Roxo Engenharia Ltda");

    prompts.expect("");
    prompts.expect("Tabela de Transportadoras não está disponível");
    wiretap.fail("TabTran");
    EXPECT_FALSE(OrcamentoGerador(ws, 1001));

    ws.areas.open("TabTran", store.rows("select * from TABTRANFAT"));
    OrcamentoGerador(ws, 1001);
    EXPECT_TRUE(ws.areas.isOpen("TabTran"));
}

} // namespace
} // namespace korvel::test
