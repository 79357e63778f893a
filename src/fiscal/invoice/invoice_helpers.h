#pragma once

// What the recording of invoices and the note screens share with their printing.

#include "datalayer/workstation.h"

namespace korvel {

/// The lines that a legal message takes on the form when it is cut at that width: 0 for an unknown or empty one, and
/// 1 for any when there is no width.
int LinMens(Workstation& ws, const QString& cm, int ntamdesccm);

/// Whether a person is an ICMS contributor: a customer by its flag, anyone else by a state registration.
bool fVerificaContribuinte(Workstation& ws, Oid person);

/// Whether a city lies in the Suframa area: the one of that name or, without a name, that of the customer's business
/// address.
bool fVerificaAreaSuframa(Workstation& ws, const QString& city, Oid customer = oid::none);

/// A price in a picture, with its digits written in the company's code letters.
QString vCodPrecoCusto(Workstation& ws, Decimal value, const QString& mask);

} // namespace korvel
