#pragma once

// The life of a serial-numbered unit is a chain of movements (CONTROLESERIAL), of which the latest is its state.

#include "datalayer/workstation.h"

namespace korvel {

struct SerialListRequest {
    std::int64_t numPed = 0;
    bool assembly = false;            ///< only what goes through assembly
    bool withoutPreAssembled = false; ///< and of that, no kit that is kept ready assembled
    /// Components come from the structure reserved for the order, and not from the kit's register.
    bool glConfereComponentesDoOrcamento = false;
};

/// Opens and selects `CurNumerosSerie`: a row for each unit of the order's serial-numbered items, followed by one for
/// each unit of its serial-numbered components, with the serial number that the order holds for it, if any.
/// Gives `pcItensPedido`, the products of those rows as an SQL list: "'00027','00027'".
QString fObterNumerosSerie(Workstation& ws, const SerialListRequest& request);

/// Deletes the movements that meet the condition, all or none: none, and false, when a unit has another movement or is
/// on a note, or when there is nothing to delete.
bool fExcluirSerialPedido(Workstation& ws, const Statement& condition);

/// Adds a line to a unit's RMA history and gives its OID, or 7 when it could not be written.
Oid GravarHistoricoRMA(Workstation& ws, const QString& filial, const QString& product, const QString& serial,
                       const QString& history, std::int64_t controlItem = 0);

/// The text of a movement's operation, for a kind that begins with "OPE", or else of its reason; empty when unknown.
QString Descricao_Operação_Motivo(const QString& code, const QString& kind = {});

} // namespace korvel
