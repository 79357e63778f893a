#pragma once

// The check digits of bank documents. A character that is no digit counts as 0; a text of the wrong length is wrong.

#include <QString>

#include <optional>

namespace korvel {

/// "0" to "9" or "P", for a slip's number of 11 or 13 digits; nothing for another length.
std::optional<QChar> fCalcularDigitoNossoNumero(const QString& number);
/// Whether that is the number's digit.
bool fCalcularDigitoNossoNumero(const QString& number, QChar digit);

/// The three fields of a slip's typeable line of 47 digits.
bool fCalcularDV10_Cobranca(const QString& line);
/// A slip's barcode of 44 digits.
bool fCalcularDV11_Cobranca(const QString& barcode);
/// The barcode of 44 digits of a utility or tax bill, always by modulo 10.
bool fCalcularDV10_GeralArrecadacao(const QString& barcode);

} // namespace korvel
