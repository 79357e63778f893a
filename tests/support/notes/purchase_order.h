#pragma once

#include "support/store/store_test.h"

namespace korvel::test {

/// Purchase order 601, "OC-601" under purchasing, bought for the requester 50201: one box of the lamp 00029 (twelve
/// to the box) at R$ 100,00 with freight of 10 % and IPI on the freight of 1,50; ten grout 00012 at R$ 10,00 with
/// 2,00 of expenses in the note and 0,25 of tax substitution; ten bags of mortar 00011 at R$ 10,00 with 5 % of
/// expenses outside it and 0,30 of ICMS on them. The order takes R$ 1,00 off the note.
inline void seedPurchaseOrder601(Store& store)
{
    store.run("insert into PEDIFORCAD (FILIAL, NUMPED, CODORDC, CODFOR, TPO, DESCONTO) values"
              " ('01', 601, 'OC-601', 50204, '101', 1)");
    store.run("insert into ITEMFORCAD (FILIAL, NUMPED, CODPRO, QUANT, PRECO) values ('01', 601, '00029', 1, 100),"
              " ('01', 601, '00012', 10, 10), ('01', 601, '00011', 10, 10)");

    store.run("insert into ITEM (OID, CID, NOME) values (94001, 0, 'Frete'), (94002, 0, 'Despesas'),"
              " (94003, 0, 'Despesas fora da nota'), (23160, 0, 'ICMS s/ despesas'), (23504, 0, 'IPI s/ frete'),"
              " (23157, 0, 'Substituição'), (94100, 0, 'OC-601')");
    store.run("insert into TIPOPESQUISA (OID, RTIPO, RSINAL, RCALCULO) values (94001, 22235, 23645, 23045),"
              " (94002, 22248, 23055, 23050), (94003, 22248, 23650, 23045), (23160, 7, 7, 23050),"
              " (23504, 7, 7, 23050), (23157, 7, 7, 23050)");
    store.run("insert into ORDEMDECOMPRA (OID, RSOLICITANTE, DATADEENTREGA, ESTOQUE) values"
              " (94100, 50201, '2025-03-20', 0)");
    store.run("insert into INSUMO (OID, CODIGOEXTERNO) values (94201, '00029'), (94202, '00012'), (94203, '00011')");
    store.run("insert into DETALHESOLICITACAO (OID, RINSUMO, RUNIDADE) values (94301, 94201, 42103),"
              " (94302, 94202, 42101), (94303, 94203, 42104)");
    store.run("insert into DETALHEORDEM (OID, RORDEMDECOMPRA, RDETALHESOLICITACAO, QUANTIDADE) values"
              " (94401, 94100, 94301, 1), (94402, 94100, 94302, 10), (94403, 94100, 94303, 10)");
    store.run("insert into COMPOSICAO (OID, RDETALHEORDEM, RTIPOPESQUISA, RCALCULO, VALOR) values"
              " (94501, 94401, 94001, 23045, 10), (94502, 94401, 23504, 23050, 1.5),"
              " (94503, 94402, 94002, 23050, 2), (94504, 94402, 23157, 23050, 0.25),"
              " (94505, 94403, 94003, 23045, 5), (94506, 94403, 23160, 23050, 0.3)");
}

} // namespace korvel::test
