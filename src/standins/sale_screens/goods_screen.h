#pragma once

#include "standins/sale_screens/screen.h"

namespace korvel {

/// Shows rows like those of `ItensConf`.
void showGoods(ListGrid& grid, Cursor& goods);

/// The goods of a counter sale. Unless it is cancelled, it leaves the total in `nvalavista`.
class GoodsScreen : public SaleScreen {
public:
    GoodsScreen(Workstation& ws, Customer& customer);

private:
    void setUpEntry();
    void setUpAdjustment(Editor& box, Decimal& amount);
    /// Why the box of a discount or freight refuses it as it is left; empty when it takes it.
    QString refusalOf(const Decimal& adjustment) const;
    bool takeKey(QKeyCombination key);
    void takeCode();
    bool identify();
    void search();
    void addLine();
    void removeLine();
    void clearEntry();
    void showTotals();
    bool isDiscountTooLarge() const;
    void conclude();
    void giveUp();

    Customer& customer_;
    Cursor& goods_;
    /// The product that the code box names; without a row until it is identified.
    Cursor product_;

    Editor code_{ws, "", "@!"};
    Editor quantity_{ws, 1, "999,999.999"};
    tlabel description_;
    ListGrid lines_{ws};
    tcombobox seller_{ws, tcombobox::Style::List};
    Figure goodsValue_;
    Editor discount_{ws, 0, moneyPicture};
    Editor freight_{ws, 0, moneyPicture};
    AmountPanel total_;
};

} // namespace korvel
