#pragma once

// Fixed-width text. Widths count characters.

#include "platform/value/decimal.h"

#include <QByteArray>

namespace korvel {

QString blanks(int count);
/// Filled on the right, or cut to its first characters.
QString padRight(const QString& text, int width, QChar fill = ' ');
/// Filled on the left, or cut to its first characters.
QString padLeft(const QString& text, int width, QChar fill = ' ');
QString trimLeft(const QString& text);
QString trimRight(const QString& text);
QStringView withoutTrailingBlanks(QStringView text);
/// Nothing but white space.
bool isBlank(QStringView text);

// Three comparisons exist: `==` is exact, and these are the other two. All three mind case.

/// Equal but for trailing blanks.
bool sameText(QStringView left, QStringView right);
bool sameText(QStringView left, const char* right);
/// "SIM" begins with "S", and every text begins with the empty one.
bool beginsWith(QStringView text, QStringView start);
bool beginsWith(QStringView text, const char* start);

/// The number that a text begins with, after any blanks: "12.5 kg" gives 12.5, and "kg" gives 0.
Decimal leadingNumber(QStringView text, QChar decimalMark = '.');
/// The whole part of that number.
std::int64_t leadingInteger(QStringView text);
/// A number rounded and right-aligned, or asterisks when it does not fit.
QString numberText(Decimal number, int width = 10, int decimals = 0, QChar decimalMark = '.');

/// Files and printers speak Windows-1252; a character outside it becomes "?".
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

} // namespace korvel
