#pragma once

// Named parameters and the additional data of objects. Both are values in ADITIVO, one row per owner.

#include "datalayer/workstation.h"

namespace korvel {

/// The owner's text, trimmed, or the global one when the owner's is empty; empty when there is neither.
/// The few parameters that hold a percentage or an amount come with the user's decimal mark.
QString fObterValorParametro(Workstation& ws, const QString& name, Oid owner = oid::global);
/// The same for a parameter that holds a date.
DateTime dateParameter(Workstation& ws, const QString& name, Oid owner = oid::global);
/// The number that a parameter's text begins with, whichever decimal mark it has; 0 when it is not set.
Decimal numberParameter(Workstation& ws, const QString& name, Oid owner = oid::global);

/// The one read, on `ws.nhHv`, that brings all of the owner's values and the global ones while reads are kept, so
/// that a piece of work can ask for them ahead with its other reads (`Reads::addAhead`).
Statement everyParameterOf(Oid owner);

/// Where a value goes when its owner has no row yet.
enum class WithoutOwnRow { ChangeGlobal, CreateIt };

/// Stores a text, date or number. False when the write failed, or the parameter has no row to go by.
bool fLevarValorParametro(Workstation& ws, const Value& value, const QString& name, Oid owner = oid::global,
                          WithoutOwnRow withoutOwnRow = WithoutOwnRow::ChangeGlobal);

/// Stores the date unless the one in force, or one that another desk stores meanwhile, is as early or earlier.
bool lowerDateParameter(Workstation& ws, Date date, const QString& name, Oid owner = oid::global);

// A counter is a parameter that all desks advance, such as the last invoice number.

/// As `fObterValorParametro`, but always from the server, also under a `ReadOnce`.
QString readCounter(Workstation& ws, const QString& name, Oid owner = oid::global);
/// As `fLevarValorParametro`, but a counter that another desk has already taken further stays where it is.
bool advanceCounter(Workstation& ws, const QString& number, const QString& name, Oid owner = oid::global);
/// Takes a number that was drawn and not used back: the counter goes one below it, unless another desk has taken it
/// further meanwhile. Tells whether it did.
bool returnToCounter(Workstation& ws, const QString& number, const QString& name, Oid owner = oid::global);
/// Advances the counter by one and gives that number, filled with zeros to the width. No other desk gets the same,
/// unless the counter cannot be stored.
QString drawFromCounter(Workstation& ws, const QString& name, Oid owner, int width);

/// The types of an additional datum, by their established letters.
enum class DatumType : char { Number = 'N', Text = 'C', LongText = 'S', Date = 'D' };

/// One additional datum of an object, texts trimmed; the empty value of the type when there is none.
Value fObterValorDadoAdicional(Workstation& ws, Oid item, Oid definition, DatumType type);
/// Stores one, unless it has that value already. False when a statement failed.
bool fLevarValorDadoAdicional(Workstation& ws, Oid item, const Value& value, Oid definition, DatumType type);

} // namespace korvel
