/*
 * Checks the name that Descricao_Operacao_AtF gives to a fixed-asset operation code, which for
 * code RE also depends on the account's entry in CONTAATIVOFIXO.
 */
#include "management/asset_operations.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using AssetOperationsTest = StoreTest;

TEST_F(AssetOperationsTest, EachOperationCodeHasItsNameAndARealisationTheKindOfItsAccount)
{
    store.run("insert into CONTAATIVOFIXO (RCONTACONTABIL, TIPOREALIZACAO) values (96001, 1), (96002, 2), (96003, 3),"
              " (96004, 9)");
    struct Case {
        const char* code;
        Oid account;
        const char* name;
    };
    // Codes match in any case but only as a whole, so IMP gives an empty name. For RE, kinds 1, 2
    // and 3 select the name; kind 9 and an account without an entry, such as 96099, fall back to
    // Depreciação. An unknown code stays empty even for account 96001, whose kind has a name.
    const std::vector<Case> cases{
        {"IM", 7, "Implantação"},
        {"cm", 7, "Correção Monetária"},
        {"BA", 7, "Baixa Normal do Item"},
        {"br", 7, "Baixa da Depreciação"},
        {"IN", 7, "Incorporação"},
        {"TE", 7, "Transferência de Entrada"},
        {"ts", 7, "Transferência de Saída"},
        {"IR", 7, "Incorporação de Reserva"},
        {"MR", 7, "Incorporação de Reavaliação"},
        {"RE", 96001, "Amortização"},
        {"re", 96002, "Depreciação"},
        {"RE", 96003, "Exaustão"},
        {"RE", 96004, "Depreciação"},
        {"RE", 96099, "Depreciação"},
        {"RE", 7, "Depreciação"},
        {"IMP", 7, ""},
        {"", 7, ""},
        {"XX", 96001, ""},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Descricao_Operacao_AtF(ws, test.code, test.account), test.name) << test.code << " " << test.account;
}

} // namespace
} // namespace korvel::test
