/*
 * Reads the addresses, communications and state registration of a person. Several getters are
 * split into a function that builds the statement and one that reads the cursor, so a caller can
 * run the search itself and still get the same result. Where one value is wanted out of several
 * rows, the sort order of the search decides which it is.
 */
#include "credit/persons/getters.h"

#include "credit/objects.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

Address addressOf(const Record& row)
{
    const QString state = row.trimmed("UF");
    // Street and complement are cut to 100 characters and the number to 50. City and area code are
    // passed on untrimmed.
    return {.street = row.trimmed("RUA").left(100),
            .number = row.trimmed("NUMERO").left(50),
            .complement = row.trimmed("COMPLEMENTO").left(100),
            .district = row.trimmed("BAIRRO"),
            .cep = row.trimmed("CEP"),
            .city = row.text("CIDADE"),
            .stateName = row.trimmed("ESTADO"),
            .state = state.contains("indeterm", Qt::CaseInsensitive) ? blanks(2) : state.left(2),
            .country = row.trimmed("PAIS"),
            .countryCode = row.trimmed("SIGLAPAIS"),
            .oid = row.integer("OID"),
            .areaCode = row.text("DDD")};
}

Statement communicationSearch(Oid person, const char* type, Oid address)
{
    // The type is given by the internal name of its category, not by an OID.
    Statement search{"select m.VALOR from COMUNICACAO m join CATEGORIA c on c.OID = m.RTIPO"
                     " where m.RITEM = ? and c.NOMEINTERNO = ?",
                     person, type};
    if (address > oid::none)
        search += {" and m.RENDERECO = ?", address};
    // The lowest OID comes first, and that is the row communicationIn takes.
    search += " order by m.OID";
    return search;
}

QString communicationValue(Workstation& ws, Oid person, const char* type, Oid address)
{
    return communicationIn(query(ws, ws.nhHv, communicationSearch(person, type, address)));
}

} // namespace

Statement addressSearch(Workstation& ws, Oid person, const QString& kind, Oid address)
{
    // A blank kind means the main address.
    const Oid category = isBlank(kind) ? oid::mainAddress : categoryNamed(ws, kind);
    // The tag is tested with exists, so an address that carries the same tag twice still appears
    // once. The joins are inner ones: an address whose city, province or country is not found is
    // left out.
    Statement search{"select e.OID, e.RUA, e.NUMERO, e.COMPLEMENTO, e.BAIRRO, e.CEP, c.NOME as CIDADE, c.DDD,"
                     " u.NOME as ESTADO, u.SIGLA as UF, p.NOME as PAIS, p.SIGLA as SIGLAPAIS"
                     " from ENDERECO_R e"
                     " join CIDADE_R c on c.OID = e.RCIDADE"
                     " join PROVINCIA_R u on u.OID = c.RPROVINCIA"
                     " join PAIS_R p on p.OID = u.RPAIS"
                     " where e.RITEM = ?"
                     " and exists (select 1 from CLASSIFICACAO k where k.RITEM = e.OID and k.RCATEGORIA = ?)",
                     person, category};
    if (isSet(address))
        search += {" and e.OID = ?", address};
    // Sorted by street, with the OID to settle ties, so firstAddress returns the first element
    // that fObterEndereco would give.
    search += " order by e.RUA, e.OID";
    return search;
}

Address firstAddressIn(const Cursor& rows)
{
    // Without rows the result is a default Address, not an error.
    return rows.isEmpty() ? Address{} : addressOf(rows.row(1));
}

std::vector<Address> fObterEndereco(Workstation& ws, Oid person, const QString& kind, Oid address)
{
    std::vector<Address> addresses;
    for (const Row& row : query(ws, ws.nhHv, addressSearch(ws, person, kind, address)))
        addresses.push_back(addressOf(row));
    return addresses;
}

Address firstAddress(Workstation& ws, Oid person, const QString& kind, Oid address)
{
    return firstAddressIn(query(ws, ws.nhHv, addressSearch(ws, person, kind, address)));
}

Statement stateRegistrationSearch(Oid person)
{
    // When a person has several registrations, the one with the lowest OID is read.
    return {"select SVALOR from ADITIVO where RITEM = ? and RDEFINICAO = ? order by OID", person,
            oid::personStateRegistration};
}

QString stateRegistrationIn(const Cursor& rows)
{
    return rows.trimmed("SVALOR");
}

QString fObterInscrEst(Workstation& ws, Oid person)
{
    return stateRegistrationIn(query(ws, ws.nhHv, stateRegistrationSearch(person)));
}

QString fObterEstado(Workstation& ws, Oid person)
{
    // Among several main addresses this takes the lowest OID, while firstAddress goes by street
    // name, so the two can settle on different addresses.
    const Cursor states = query(
        ws, ws.nhHv,
        {"select u.SIGLA from ENDERECO e"
         " join CIDADE c on c.OID = e.RCIDADE"
         " join PROVINCIA u on u.OID = c.RPROVINCIA"
         " where e.RITEM = ? and exists (select 1 from CLASSIFICACAO k where k.RITEM = e.OID and k.RCATEGORIA = ?)"
         " order by e.OID",
         person, oid::mainAddress});
    return states.trimmed("SIGLA").left(2);
}

Statement phoneSearch(Oid person)
{
    // Not tied to an address: the telephone of any address of the person may be the one found.
    return communicationSearch(person, "COMUNICACAO_TELEFONE", oid::none);
}

QString communicationIn(const Cursor& rows)
{
    return rows.isEmpty() ? QString{} : rows.row(1).text("VALOR");
}

QString fObterTelefone(Workstation& ws, Oid person)
{
    return communicationIn(query(ws, ws.nhHv, phoneSearch(person)));
}

QString fObterFax(Workstation& ws, Oid person, Oid address)
{
    return communicationValue(ws, person, "COMUNICACAO_FAX", address);
}

QString vTipoPessoa(const QString& document)
{
    constexpr int cnpjLength = 14;
    // Only the length counts once the punctuation is gone: "000.000.000-00" leaves 11 characters
    // and gives "F", "00.000.000/0000-00" leaves 14 and gives "J". An empty document gives "F",
    // and the digits themselves are not checked.
    return QString{document}.remove('.').remove('/').remove('-').trimmed().size() < cnpjLength ? "F" : "J";
}

} // namespace korvel
