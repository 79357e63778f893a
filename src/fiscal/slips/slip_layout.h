#pragma once

// A bank's row of FORBOLECAD places each field f of its pre-printed slip: SN_f says whether it is printed, TI_f is its
// caption, LI_f and CO_f its line and column from 1, and TM_f the width of its value.

#include "credit/persons/getters.h"

namespace korvel {

class CharacterPrinter;

/// All that a slip can show.
struct Slip {
    QString number;
    Date issued;
    Date due;
    Decimal value;
    QString currencySymbol;
    /// In percent; nothing when the receivable's type bears no interest.
    std::optional<Decimal> monthlyInterest;

    QString customer;
    QString cgc;
    bool isIndividual = false;
    QString phone;
    Address address;

    QString agency;
    std::array<QString, 5> instructions;
};

/// The lines of a slip. What a layout places outside the slip is cut off.
QStringList MontaBol(const Record& layout, const Slip& slip, const QString& amountPicture);

/// Prints them, and feeds the paper to the next slip.
void ImprBole(CharacterPrinter& printer, const Record& layout, const QStringList& lines);

} // namespace korvel
