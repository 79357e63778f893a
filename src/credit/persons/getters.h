#pragma once

// What documents show of a person. Branches are persons too, so any object's OID will do.

#include "datalayer/workstation.h"

namespace korvel {

namespace oid {
// The roles of a person.
inline constexpr Oid roleCustomer{2121}, roleSupplier{2125}, roleReseller{2128}, roleContact{1000};
inline constexpr Oid mainAddress{1068};
// Additional data of a person.
inline constexpr Oid personCnpj{9038}, personCpf{9044}, personStateRegistration{3009}, personBirthDate{16353},
    personIcmsContributor{17648}, personSuframa{18028}, personAlias{23735};
// Communication values of an address.
inline constexpr Oid addressPhone{1071}, addressDocument{19526}, addressStateRegistration{19530};
} // namespace oid

// The internal names of address kinds. The empty name stands for the main address.
inline constexpr auto billingAddress = "ENDERECO_COBRANCA";
inline constexpr auto deliveryAddress = "ENDERECO_ENTREGA";

/// Texts are trimmed, but for the city's name and the area code.
struct Address {
    QString street;
    QString number;
    QString complement;
    QString district;
    QString cep;
    QString city;
    QString stateName;
    QString state; ///< two letters; two blanks for the undetermined state
    QString country;
    QString countryCode;
    Oid oid = 0;
    QString areaCode;
};

/// The person's addresses of one kind, in order of street; with `address` set, only that one.
/// An address without a city, state or country is left out.
std::vector<Address> fObterEndereco(Workstation& ws, Oid person, const QString& kind = {}, Oid address = oid::none);
/// The first of those, or a blank address with OID 0.
Address firstAddress(Workstation& ws, Oid person, const QString& kind = {}, Oid address = oid::none);

// Each of these is empty when the person has none.

/// The state registration, trimmed.
QString fObterInscrEst(Workstation& ws, Oid person);
/// The two letters of the main address's state.
QString fObterEstado(Workstation& ws, Oid person);
/// The first phone of any address, as stored.
QString fObterTelefone(Workstation& ws, Oid person);
/// The first fax, as stored; with `address` above 7, only that address's.
QString fObterFax(Workstation& ws, Oid person, Oid address = oid::none);

// The reads of `firstAddress`, `fObterTelefone` and `fObterInscrEst`, for a caller that sends them with others on
// the back office's connection, and what each getter makes of their rows.
Statement addressSearch(Workstation& ws, Oid person, const QString& kind = {}, Oid address = oid::none);
Address firstAddressIn(const Cursor& rows);
Statement phoneSearch(Oid person);
Statement stateRegistrationSearch(Oid person);
/// The first row's value of a communication search, as stored.
QString communicationIn(const Cursor& rows);
QString stateRegistrationIn(const Cursor& rows);

/// "F" (an individual) or "J" (a company), by the length of a CPF or CNPJ without its mask.
QString vTipoPessoa(const QString& document);

} // namespace korvel
