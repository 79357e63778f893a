#pragma once

// What the customer and supplier lookups and their dialogs ask the object model. Texts come trimmed.

#include "datalayer/workstation.h"

namespace korvel {

/// The condition that a column begins with a text, taken character by character. Case is left to SQL Server's
/// collation, and ignored on Oracle.
Statement nameBegins(const Workstation& ws, const QString& column, const QString& start);

/// A CPF, or from 12 digits on a CNPJ, with the punctuation that it is stored with, as far as it was typed.
QString maskedDocument(const QString& typed);

/// An empty text is no condition.
struct CustomerFilter {
    QString code;
    // The starts of these.
    QString name;
    QString document;
    QString alias;
    QString city;
    /// Of the same address as the city.
    QString state;
    bool resellersOnly = false;

    bool isEmpty() const { return (code + name + document + alias + city + state).isEmpty(); }
};

/// The columns that a company may have switched on.
struct CustomerColumns {
    bool MostrarApelido = false;
    bool lMostrarCidadeEstado = false;
};

/// Each customer once, by name: CodClie, Nome, RazSoc, CGC, CID, OID, Endereco, Telefone, and Apelido, Cidade and
/// Sigla when they are switched on.
Statement findCustomers(const Workstation& ws, const CustomerFilter& filter, CustomerColumns columns);

// Each of these gives CodFor, Nome, RazSoc, CGC, CID, OID and InscrEstadual.

/// The condition is on ITEM, as `i`. A supplier with both a CNPJ and a CPF comes twice.
Statement suppliersWhere(const Statement& condition);
Statement suppliersByName(const Workstation& ws, const QString& start);
Statement suppliersByDocument(const Workstation& ws, const QString& start);
Statement suppliersByCode(const QString& code);
Statement suppliersByStateRegistration(const QString& start);

/// The customers with that whole CNPJ or CPF, in RITEM.
Statement customersWithDocument(const QString& document);

} // namespace korvel
