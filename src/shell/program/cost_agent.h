#pragma once

#include "datalayer/oid.h"
#include "platform/value/decimal.h"

namespace korvel {

// How the value of a cost component is meant.
namespace oid {
inline constexpr Oid byPercentage{23045}, byAmount{23050};
} // namespace oid

/// The suite's cost-price calculator. For each item: `fLimpar`, the properties, every component, `fCalcularPrecos`,
/// and then the amounts.
class CostAgent {
public:
    virtual ~CostAgent() = default;

    /// Forgets the last item's price and components.
    virtual void fLimpar() = 0;
    virtual void fInserirComposicao(Oid type, Decimal value, Oid calculation) = 0;
    virtual void fCalcularPrecos() = 0;
    /// What the component of that type comes to; 0 when the item has none.
    virtual Decimal fBuscarValorComposicaoPercentual(Oid type) const = 0;

    Decimal PrecoInicial;
    QString CodPro;
    QString Filial;
};

} // namespace korvel
