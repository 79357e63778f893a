#pragma once

#include "datalayer/oid.h"

namespace korvel {

/// The customer in hand at the front store and the F8 flag of its code boxes: `ws.component<FrontStoreCustomer>()`.
struct FrontStoreCustomer {
    /// The customer found by a CPF/CNPJ box; 7 for none.
    Oid cCodClie = oid::none;
    /// F8 was pressed in a code box, which Tab then left.
    bool f8pressed = false;
};

} // namespace korvel
