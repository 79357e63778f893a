#pragma once

#include "checkout/customer.h"
#include "checkout/start/check_reader.h"
#include "fiscal/invoice/formatter.h"

namespace korvel {

/// The title of the program and of its message boxes.
inline constexpr auto checkoutName = "Check-Out";

/// What holds for all customers of one run. The parameters that the recording shares are in the workstation's context.
struct Checkout {
    /// The processing date at the start, which a manual note changes for its own sale.
    Date mDataProcAnterior;
    /// There is no goods screen and no documents screen.
    bool lcheck_out_simplificado = false;
    /// The model of the check reader.
    QString cusapertocheque;
    /// The check reader answered its set-up.
    bool lativaimpcheque = false;
    PackedFormatter formatter;
};

/// The cash box that is configured for the user; 0 for none.
Oid configuredCashBox(Workstation& ws);

/// All that comes before the first customer: the two procedures below, and the check reader. Nothing, once the user
/// has been told why, when the checkout cannot work.
std::optional<Checkout> prepareCheckout(Workstation& ws, CheckReader& reader);

/// Reads the parameters of the user's default branch, whichever branch is the working one.
void DefinindoVariaveisPublicas(Workstation& ws, Checkout& checkout);
/// Opens the tables, and the work and hand-off cursors. False after the message of the first table that is missing.
bool AberturaArquivos(Workstation& ws, Checkout& checkout);

/// Forgets the last customer: empties the work cursors and restores the processing date.
Customer nextCustomer(Workstation& ws, const Checkout& checkout);

/// `filiais`, put on the working branch.
const Record& workingBranch(Workstation& ws);

} // namespace korvel
