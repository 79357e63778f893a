#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// "Orçamento faturado". The kind, in any case, is "VEN" or "MANUT" with a text code (SITVEN, SITMANUT), or "CONF" or
/// "SEPCONF" with a number (SITCONF). Empty for anything else.
QString Descricao_Situacao_Ven_Manut_Conf(const Value& code, const QString& kind);

/// "Aguardando Faturamento", as lists and reports name a SITVEN ("VEN") or SITCONF ("CONF"); empty for a code that has
/// no such name.
QString situationTitle(const Value& code, const QString& kind);
/// "Orçamento faturado!": why an order in that SITVEN ("VEN") or SITMANUT ("MANUT") cannot be taken for a step of its
/// assembly; empty when nothing in it stands in the way.
QString assemblyRefusal(const Value& code, const QString& kind);

/// Whether the note screen in hand is to update the stock reservations of this order. In its delete mode
/// (`ws.menu.opcao` "E") it is not when that cancels the order, or when the order still awaits invoicing.
bool AtuQtdeReserva(Workstation& ws, const QString& filial, std::int64_t numPed);

/// Opens `Requisicao`: the financed payments of an order of the user's branch, but for the down payment, by finance
/// company. Columns: Item, TIPODOC, TIPOPAR, RFINANCEIRA, PROPRIO, RTIPODEDOCUMENTO. The selection stays.
void Verificarequisicao(Workstation& ws, std::int64_t numPed);

} // namespace korvel
