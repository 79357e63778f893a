#include "credit/credit_test.h"
#include "credit/quote_credit_log.h"

namespace korvel::test {
namespace {

using QuoteCreditLogTest = CreditTest;

TEST_F(QuoteCreditLogTest, EachEventIsLoggedForTheOrderOfTheCallersHeader)
{
    ws.user.m_rUsuario = 4242;
    Cursor pedicli{{Column::integer("CODCLIE"), Column::text("RAZAOCLI", 60), Column::text("CGCCLI", 18),
                    Column::integer("NUMPED")}};
    pedicli.append(
        {{"CODCLIE", maria}, {"RAZAOCLI", "Maria da Silva"}, {"CGCCLI", "111.444.777-35"}, {"NUMPED", 1006}});

    logOrcamentoCrediario(ws, pedicli, OrderEvent::Quote, "Orçamento impresso");
    logOrcamentoCrediario(ws, pedicli, OrderEvent::CreditSale, "Crediário aprovado; 'sem' entrada");

    EXPECT_THAT(
        stored("select CODCLIE, RAZAOCLI, CGC, NUMPED, TIPO, USUARIO, DATA, DESCRICAO from LOGORCAMENTO"
               " order by TIPO desc"),
        ElementsAre("50101|Maria da Silva|111.444.777-35|1006|ORC|4242|10/03/25|Orçamento impresso",
                    "50101|Maria da Silva|111.444.777-35|1006|CRE|4242|10/03/25|Crediário aprovado; 'sem' entrada"));
}

} // namespace
} // namespace korvel::test
