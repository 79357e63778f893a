#pragma once

// The command streams of the label printers, byte for byte: EPL2 for Eltron printers, DPL for Datamax, PPLA for
// Argox. Texts go out in Windows-1252. Whatever comes from the data is printed as data: control characters are
// dropped from it, and in EPL2 a backslash or a double quote (inches) is escaped, so that it cannot end its field.

#include "platform/cursor/cursor.h"

namespace korvel {

/// Lot labels, five small ones across the media. Each row gives QTDEAIMPRIMIR labels of its CODPRO, LOTEINTERNO,
/// CONTROLELOTE (1: the lot and its expiry are printed), LOTE, DESCR, UNID1 and VALIDADE.
QByteArray standardLotLabels(const Cursor& rows);

/// Lot labels of the customer "beltris": one format per row, printed QTDEAIMPRIMIR times.
QByteArray beltrisLotLabels(const Cursor& rows);

/// Barcode labels in DPL, three numbers to a label.
QByteArray datamaxLabels(const QStringList& numbers);
/// Barcode labels in EPL2, two across when `across` is 2 and three otherwise.
QByteArray eltronLabels(const QStringList& numbers, int across);
/// Barcode labels in PPLA, three to a label.
QByteArray argoxLabels(const QStringList& numbers);

} // namespace korvel
