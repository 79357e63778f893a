#pragma once

// Writing customers, suppliers and their addresses. Texts are trimmed before they are stored. A failed statement is
// reported and the rest is still written.

#include "credit/persons/getters.h"

namespace korvel {

/// An address as it is typed.
struct AddressEntry {
    QString rua;
    QString numero;
    QString complemento;
    QString bairro;
    Oid cidade = oid::none;
    QString cep;
    QString telefone;
};

/// A person as it is typed.
struct PersonEntry {
    QString nome;
    QString razaoSocial;
    AddressEntry address;
    /// The CPF or CNPJ. It is searched as it is stored, so callers keep to the masked form.
    QString document;
    QString stateRegistration; ///< kept for companies only
    /// Whether the person pays ICMS. Not given, a new person does not and an update leaves it.
    std::optional<bool> contributor;
    QString suframa;
    /// Not given, an update leaves it; the empty date clears it.
    std::optional<Date> birthDate;
};

/// `FICHADECREDITO.TIPODECREDITO`
enum class CreditKind { Normal = 1, Blocked = 2, Released = 3 };

struct CreditSheet {
    CreditKind kind = CreditKind::Normal;
    Decimal limit; ///< in the active currency
    Date date;
};

struct NewPersonOptions {
    bool supplier = false;
    std::optional<CreditSheet> creditSheet;
    /// The types of the free-form fields that the person is to get, still without values.
    std::vector<Oid> freeFieldTypes;
};

/// Creates a customer or supplier of the kind "F" or "J" (see `vTipoPessoa`), with its main address.
Oid fLevarNovoCliente(Workstation& ws, const QString& kind, const PersonEntry& person,
                      const NewPersonOptions& options = {});

/// Updates a customer and one address; without `address`, a new main address is made. An entry without a city
/// leaves the address alone, and an empty company name, state registration or SUFRAMA number keeps the stored one.
void fAlterarCliente(Workstation& ws, Oid customer, Oid address, const PersonEntry& person);

/// Writes an address, gives it the kinds named (see `billingAddress`) beside those it has, and returns its OID.
/// It updates `address` or, without one, an equal address of the person; when there is no such address it adds one.
Oid fLevarNovoEndereco(Workstation& ws, Oid person, const AddressEntry& entry, const QStringList& kinds,
                       Oid address = oid::none);

/// Sets the address's one value of a type such as `oid::addressDocument`.
void fLevarNovaComunicacao(Workstation& ws, Oid type, Oid address, Oid person, const QString& value);

/// Adds a credit sheet at the server's time of its day, and returns its OID. The latest sheet is the one in force.
Oid falterarfichadecredito(Workstation& ws, Oid person, const CreditSheet& sheet);

void fLevarApelido(Workstation& ws, Oid customer, const QString& alias);

/// Adds a contact person to a customer, and returns the contact's OID.
Oid fLevarContatoCliente(Workstation& ws, Oid customer, const QString& name);

} // namespace korvel
