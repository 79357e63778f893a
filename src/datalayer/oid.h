#pragma once

#include <cstdint>

namespace korvel {

/// An object identifier: unique across all tables of the back-office object model.
using Oid = std::int64_t;

/// Identifiers that are the same in every installation. Those of one topic only stand with that topic's code.
namespace oid {

/// The reference that points to no object.
inline constexpr Oid none{7};
/// The administrator, who is also the owner of each parameter's global value.
inline constexpr Oid administrator{1}, global{1};

} // namespace oid

/// Whether a reference points to an object: 0 counts as 7.
constexpr bool isSet(Oid reference)
{
    return reference != oid::none && reference != 0;
}

// Document types; most are the root of a family.
inline constexpr Oid oid_tipo_din{11056};             ///< cash
inline constexpr Oid oid_tipo_che{11054};             ///< cheque
inline constexpr Oid oid_tipo_aut{11055};             ///< offered with cash and cheque
inline constexpr Oid oid_tipo_dev{16550};             ///< returned goods
inline constexpr Oid oid_tipo_car{17763};             ///< credit card
inline constexpr Oid oid_tipo_fin{17752};             ///< financing
inline constexpr Oid oid_tipo_dup{11828};             ///< duplicata
inline constexpr Oid oid_tipo_chequepre{16199};       ///< post-dated cheque
inline constexpr Oid oid_tipo_carne{21519};           ///< instalment book
inline constexpr Oid oid_tipo_fincarne{26572};        ///< financing by instalment book
inline constexpr Oid oid_tipo_fincheque{26578};       ///< financing by cheque
inline constexpr Oid oid_pagamento_recebimento{2331}; ///< payment and receipt
inline constexpr Oid oid_compromisso{10307};          ///< commitment
inline constexpr Oid oid_cartaodecredito{16200};      ///< the plain credit card
inline constexpr Oid oid_notadecredito{8023};         ///< credit note

// Additional data of card administrators and finance companies.
inline constexpr Oid oid_aditivo_perc_comissao{16432};
inline constexpr Oid oid_aditivo_prazo_pagto{16433};
inline constexpr Oid oid_aditivo_tpo_receber{16434};
inline constexpr Oid oid_aditivo_tpo_comissao{16435};
inline constexpr Oid oid_aditivo_tpo_credrecon{16436};

// Kinds of serial number.
inline constexpr Oid gntiposerialfabricante{24319};
inline constexpr Oid gntiposerialinterno{24290};
inline constexpr Oid gntiposerialcbarra{24301};
inline constexpr Oid gntiposerialdispensa{24311};

} // namespace korvel
