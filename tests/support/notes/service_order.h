#pragma once

#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// Service order OS-1001, as the demo holds it: Ipê Roxo Engenharia (50103) left two of its drills 00027 for repair,
/// at R$ 250,00 each, on the posted entry note 000301 of the operation for others' goods (715). An exit note to the
/// customer that returns them closes the order.
inline void seedServiceOrder1001(Store& store)
{
    store.run("insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, SERIE, TPO, CODFOR, ATUALIZ, DTEMIS, DTCHEG, VALIDADE,"
              " VALCONTAB) values (8001, '01', '000301', '1', '715', 50103, 1, '2025-03-03', '2025-03-03', 30, 500)");
    store.run("insert into ITNFENTCAD (NUMORD, ITEM, FILIAL, NUMNOTA, SERIE, DTCHEG, CODPRO, UNIDADE, QUANT, PRECO,"
              " PRECOTOTAL, NUMOS) values (8001, '00001', '01', '000301', '1', '2025-03-03', '00027', 'UN', 2, 250,"
              " 500, 'OS-1001')");
}

/// Types on the open exit note screen a note of that number to Ipê Roxo that brings back the goods of OS-1001, and
/// opens the order's list of what it may bring back.
inline FormDriver& returnServiceOrder1001(FormDriver& exitNote, const QString& number)
{
    return exitNote.click("Cliente")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50103\n")
        .click("Nota")
        .type(number + "\n")
        .click("Retorno de produtos de terceiros")
        .click("Ordem de serviço")
        .type("OS-1001\n")
        .press(Qt::Key_F9)
        .expectForm("Ordem de Serviço");
}

} // namespace korvel::test
