#pragma once

#include "checkout/start/preparation.h"

namespace korvel {

/// The edition of this build. Its sale screens carry it after their names: `ckoEsco_PADRAO`.
inline constexpr auto edition = "PADRAO";

/// How a screen with the confirmation button was left.
enum class ScreenStatus { Done, BackToGoods };

/// The sale screens of an edition, each of which returns when it has closed. They clear the mark of a budget whose
/// sale is given up (`releaseBudget`).
class SaleScreens {
public:
    virtual ~SaleScreens() = default;

    virtual Operation ckoEsco(Workstation& ws, const Checkout& checkout) = 0;
    /// Takes a budget of the working branch, and leaves its header in `PediCli`. Gives its number, or `noBudget`.
    virtual std::int64_t ckoNPed(Workstation& ws, Customer& customer) = 0;
    /// The goods; true when the sale was given up. For a counter sale it fills `ItensConf`, the values and the seller.
    virtual bool CkoMerc(Workstation& ws, Customer& customer) = 0;
    /// The documents of a budget.
    virtual void ckoCDoc(Workstation& ws, Customer& customer) = 0;
    /// Confirms the sale of a budget.
    virtual ScreenStatus CkoVend(Workstation& ws, Customer& customer) = 0;
    /// Takes the payments of a counter sale into `ItensaVista`, and confirms it.
    virtual ScreenStatus ckoPaga(Workstation& ws, Customer& customer) = 0;
};

/// Runs the edition's variant of a screen, under its full name on the call stack. Meanwhile the main window's logo
/// waits at the top, out of the screen's way. Without a screen, it only puts the logo in its place.
void DoVersao(Workstation& ws, const QString& name, const std::function<void()>& screen);

} // namespace korvel
