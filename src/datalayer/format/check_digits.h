#pragma once

#include <QString>

namespace korvel {

class Workstation;

/// Whether a taxpayer number is blank or has the right check digits: a CNPJ for the person type "J", otherwise a
/// CPF. Points, hyphens and slashes do not count.
bool isValidCgcCpf(const QString& number, const QString& personType);
/// The same, with a warning when it is wrong.
bool vCgcCpf(Workstation& ws, const QString& number, const QString& personType);

/// The check digit of a product code.
QString Dig(const QString& code);

} // namespace korvel
