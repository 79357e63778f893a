/*
 * Checks whom the birthday greeting names. A person is greeted on their own day, a company on the
 * days of its contacts, and each call of greeting returns the last prompt shown, or an empty
 * string when there was none.
 */
#include "credit/credit_test.h"
#include "credit/persons/birthday_greeting.h"

namespace korvel::test {
namespace {

class BirthdayTest : public CreditTest {
protected:
    BirthdayTest()
    {
        ws.company.gcTrataMensagemCliente = "SIM";
        prompts.allow("Feliz Aniversário");
    }

    QString greeting(Oid customer, Date today)
    {
        ws.program.mDataProc = today;
        // Without this, a call that shows nothing would return the prompt of the call before.
        prompts.shown.clear();
        Aniversario_do_Cliente(ws, customer);
        return prompts.shown.empty() ? QString{} : prompts.shown.back().text;
    }
};

TEST_F(BirthdayTest, APersonIsGreetedOnTheDayWhenTheCompanyWantsIt)
{
    store.run({"update ITEM set NOME = 'Maria Souza' where OID = ?", maria});
    EXPECT_EQ(greeting(maria, {2025, 8, 21}), "Feliz Aniversário Maria Souza");
    EXPECT_EQ(prompts.shown.at(0).title, "ANIVERSARIANTE(S) DO DIA");

    EXPECT_EQ(greeting(maria, {2025, 8, 22}), "");
    EXPECT_EQ(greeting(maria, {2025, 9, 21}), "");
    EXPECT_EQ(greeting(joao, {2025, 8, 21}), "") << "has no birth date";
    EXPECT_EQ(greeting(oid::none, {2025, 8, 21}), "");

    ws.company.gcTrataMensagemCliente = "";
    EXPECT_EQ(greeting(maria, {2025, 8, 21}), "");
}

TEST_F(BirthdayTest, ACompanyIsGreetedForItsContactsOnly)
{
    // The company gets a date of its own, which must bring no greeting on 5 May.
    store.run({"insert into ADITIVO (OID, RITEM, RDEFINICAO, DTVALOR) values"
               " (90001, ?, 16353, '19900505'), (90002, ?, 16353, '19701104')",
               serraAzul, joao});
    store.run({"update ITEM set NOME = 'João Lima' where OID = ?", joao});
    store.run({"insert into AGRUPAMENTO (OID, RGRUPO, RITEM) values (90003, ?, ?)", serraAzul, joao});
    EXPECT_EQ(greeting(serraAzul, {2025, 5, 5}), "");
    EXPECT_EQ(greeting(serraAzul, {2025, 11, 4}), "Feliz Aniversário RENATA FIGUEIREDO ! ");

    // João already belongs to the company's group and has his birthday that day; only this
    // category makes him a contact to be greeted.
    store.run({"insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (90004, ?, 1000)", joao});
    EXPECT_EQ(greeting(serraAzul, {2025, 11, 4}), QString{"Feliz Aniversário RENATA FIGUEIREDO ! JOÃO LIMA ! "});
}

} // namespace
} // namespace korvel::test
