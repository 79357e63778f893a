/*
 * Writes persons with the rows that hang on them: addresses, telephones, additional data, credit
 * sheets and contacts. New persons get plain inserts, since nothing can be stored for them yet,
 * while updates mostly go through setDetail or fLevarValorDadoAdicional. The OID of the person,
 * and then that of the address, is needed by the rows that follow, which fixes the order of the
 * steps. Address and person columns are built by shared helpers, so inserting and updating store
 * the same form.
 */
#include "credit/persons/customers.h"

#include "credit/objects.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// Definitions up to here belong to the system; the store's own free-form fields come after.
constexpr Oid lastSystemDefinition = 100000;

/// Updates the first row that matches, or adds one. Nothing is written when the search fails.
void setDetail(Workstation& ws, const QString& table, const ColumnValues& values, const Statement& where)
{
    // `where` brings its own bound values along. `values` must also contain the columns that
    // `where` tests, or a row added here would not be found by the next call.
    Statement search{"select OID from " + table + " where "};
    search += where;
    const Cursor found = query(ws, ws.nhHv, search);
    if (!found.isEmpty())
        update(ws, ws.nhHv, table, values, {"OID = ?", found["OID"]});
    else if (!found.failed())
        insertDetail(ws, table, values);
}

// Addresses

QString addressName(const AddressEntry& entry)
{
    // Used wherever an address is inserted or changed here, so that `ITEM.NOME` follows the
    // address. The parts are joined without a separator: "Rua A", "12" and "ap 3" give "Rua A12ap
    // 3".
    return entry.rua.trimmed() + entry.numero.trimmed() + entry.complemento.trimmed();
}

ColumnValues addressValues(Oid person, const AddressEntry& entry)
{
    // The telephone is not among the columns; it is a `COMUNICACAO` row that refers to the
    // address.
    return {{"RITEM", person},
            {"RCIDADE", entry.cidade},
            {"CEP", entry.cep.trimmed()},
            {"BAIRRO", entry.bairro.trimmed()},
            {"COMPLEMENTO", entry.complemento.trimmed()},
            {"NUMERO", entry.numero.trimmed()},
            {"RUA", entry.rua.trimmed()}};
}

Oid insertAddress(Workstation& ws, Oid person, const AddressEntry& entry)
{
    return insertObject(ws, {.cid = ObjectClass::Address, .nome = addressName(entry)}, "ENDERECO",
                        addressValues(person, entry));
}

Oid insertMainAddress(Workstation& ws, Oid person, const AddressEntry& entry)
{
    const Oid address = insertAddress(ws, person, entry);
    // Without this tag the address is not found by fObterEstado, nor by addressSearch when no kind
    // is given.
    classify(ws, address, oid::mainAddress);
    return address;
}

void rewriteAddress(Workstation& ws, Oid address, Oid person, const AddressEntry& entry)
{
    // Puts the `ITEM` columns back to what a new address has, so an earlier code or remark is lost
    // and a row marked in EXCLUIDO is in use again. RITEM is among the values written below, so
    // the address ends up with `person`.
    updateItem(ws, address,
               {{"CID", static_cast<int>(ObjectClass::Address)},
                {"NOME", addressName(entry)},
                {"RESCOPO", oid::none},
                {"CODIGO", ""},
                {"OBSERVACAO", ""},
                {"EXCLUIDO", 0}});
    update(ws, ws.nhHv, "ENDERECO", addressValues(person, entry), {"OID = ?", address});
}

/// 0 when there is none.
Oid storedAddress(Workstation& ws, Oid person, const AddressEntry& entry, Oid address)
{
    // A given OID is only checked for existence. When it is not found, no equal address is looked
    // for and the caller adds a new one.
    if (isSet(address))
        return query(ws, ws.nhHv, {"select OID from ENDERECO_R where OID = ?", address}).integer("OID");

    // An empty part is searched as a single blank, the form in which this comparison expects it to
    // be stored. The CEP is not compared: an entry that differs only there matches the stored
    // address, and its CEP then replaces the old one.
    const auto asStored = [](const QString& text) { return isBlank(text) ? blanks(1) : text.trimmed(); };
    return query(ws, ws.nhHv,
                 {"select OID from ENDERECO_R where RITEM = ? and RUA = ? and NUMERO = ? and COMPLEMENTO = ?"
                  " and BAIRRO = ? and RCIDADE = ?",
                  person, asStored(entry.rua), asStored(entry.numero), asStored(entry.complemento),
                  asStored(entry.bairro), entry.cidade})
        .integer("OID");
}

void addAddressKind(Workstation& ws, Oid address, const QString& kind)
{
    const Oid category = isBlank(kind) ? oid::mainAddress : categoryNamed(ws, kind);
    // An unknown kind is reported and left out; the address and its other kinds are still written.
    if (!isSet(category)) {
        programmerBox(ws, "Tipo de endereço não cadastrado: " + kind.trimmed());
        return;
    }
    // Goes through setDetail because classify adds a tag without looking, and the address may
    // already have this one.
    setDetail(ws, "CLASSIFICACAO", {{"RITEM", address}, {"RCATEGORIA", category}},
              {"RITEM = ? and RCATEGORIA = ?", address, category});
}

ColumnValues communicationValues(Oid type, Oid address, Oid person, const QString& value)
{
    return {{"RITEM", person}, {"RTIPO", type}, {"RENDERECO", address}, {"VALOR", value.trimmed()}};
}

void setPhone(Workstation& ws, Oid person, Oid address, const QString& phone)
{
    // The search includes the person, unlike that of fLevarNovaComunicacao, which goes by type and
    // address.
    setDetail(ws, "COMUNICACAO", communicationValues(oid::addressPhone, address, person, phone),
              {"RITEM = ? and RTIPO = ? and RENDERECO = ?", person, oid::addressPhone, address});
}

// Additional data

struct Datum {
    Oid definition;
    Value value;

    // Decides between the columns DTVALOR and SVALOR, and between the two datum types on an
    // update.
    bool isDate() const { return value.type() == Value::Type::Date; }
};

/// The data that an entry gives.
std::vector<Datum> dataOf(const PersonEntry& person, bool isCompany)
{
    // The document is in the list even when it is blank; the other data appear only when the entry
    // gives them.
    std::vector<Datum> data{{isCompany ? oid::personCnpj : oid::personCpf, person.document.trimmed()}};
    if (isCompany && !isBlank(person.stateRegistration))
        data.push_back({oid::personStateRegistration, person.stateRegistration.trimmed()});
    // An empty date still counts as given here, which is how an update clears the stored one.
    // insertData drops it beforehand.
    if (person.birthDate)
        data.push_back({oid::personBirthDate, *person.birthDate});
    if (person.contributor)
        data.push_back({oid::personIcmsContributor, *person.contributor ? "S" : "N"});
    if (!isBlank(person.suframa))
        data.push_back({oid::personSuframa, person.suframa.trimmed()});
    return data;
}

void insertData(Workstation& ws, Oid person, PersonEntry entry, bool isCompany)
{
    // Works on its own copy of the entry. A new person gets an explicit "N" when nothing is said
    // about ICMS, whereas an update would leave the datum out.
    entry.contributor = entry.contributor.value_or(false);
    if (entry.birthDate == Date{})
        entry.birthDate.reset();
    for (const Datum& datum : dataOf(entry, isCompany))
        insertDetail(ws, "ADITIVO",
                     {{"RITEM", person},
                      {"RDEFINICAO", datum.definition},
                      {datum.isDate() ? "DTVALOR" : "SVALOR", datum.value}});
}

void updateData(Workstation& ws, Oid person, const PersonEntry& entry)
{
    const Cursor individual = query(ws, ws.nhHv, {"select OID from PESSOAFISICA where OID = ?", person});
    // A person without a `PESSOAFISICA` row is taken for a company. After a failed read the list
    // is therefore that of a company, and only the entries that do not depend on the kind get past
    // the test below.
    for (const Datum& datum : dataOf(entry, individual.isEmpty())) {
        // A failed read would pass for a company, and a CPF be stored as its CNPJ.
        if (individual.failed() &&
            (datum.definition == oid::personCnpj || datum.definition == oid::personStateRegistration))
            continue;
        fLevarValorDadoAdicional(ws, person, datum.value, datum.definition,
                                 datum.isDate() ? DatumType::Date : DatumType::Text);
    }
}

void insertFreeFields(Workstation& ws, Oid person, ObjectClass cid, const std::vector<Oid>& types)
{
    // Picks the definitions that belong to the customer role or to the class of the person and
    // have one of the wanted types. Each becomes an `ADITIVO` row with no value column set.
    const Cursor definitions =
        query(ws, ws.nhHv,
              {"select OID from DADOADICIONAL where RITEM in (?, ?) and RTIPO in (?) and OID > ?", oid::roleCustomer,
               static_cast<int>(cid), ValueList{types}, lastSystemDefinition});
    for (const Row& definition : definitions)
        insertDetail(ws, "ADITIVO", {{"RITEM", person}, {"RDEFINICAO", definition["OID"]}});
}

} // namespace

Oid fLevarNovoCliente(Workstation& ws, const QString& kind, const PersonEntry& person, const NewPersonOptions& options)
{
    const Frame frame{ws, "fLevarNovoCliente"};
    const bool isCompany = kind.trimmed() == "J";
    const ObjectClass cid = isCompany ? ObjectClass::Company : ObjectClass::Individual;

    // Comes first because every later row refers to the new OID.
    const Oid created = insertObject(ws, {.cid = cid, .nome = person.nome.trimmed()}, "PESSOA",
                                     {{"RAZAOSOCIAL", person.razaoSocial.trimmed()}});
    // updateData later tells an individual from a company by the presence of the `PESSOAFISICA`
    // row.
    insert(ws, ws.nhHv, kind.trimmed() == "F" ? "PESSOAFISICA" : "PESSOAJURIDICA", {{"OID", created}});
    classify(ws, created, options.supplier ? oid::roleSupplier : oid::roleCustomer);

    const Oid address = insertMainAddress(ws, created, person.address);
    // A plain insert is enough, as the address was made just above and cannot have a telephone
    // yet.
    if (!isBlank(person.address.telefone))
        insertDetail(ws, "COMUNICACAO",
                     communicationValues(oid::addressPhone, address, created, person.address.telefone));

    insertData(ws, created, person, isCompany);
    if (!options.freeFieldTypes.empty())
        insertFreeFields(ws, created, cid, options.freeFieldTypes);
    if (options.creditSheet)
        falterarfichadecredito(ws, created, *options.creditSheet);
    return created;
}

void fAlterarCliente(Workstation& ws, Oid customer, Oid address, const PersonEntry& person)
{
    const Frame frame{ws, "fAlterarCliente"};
    updateItem(ws, customer, {{"NOME", person.nome.trimmed()}});

    // With a city and an address, that address is changed; with a city alone, a new main address
    // is made. Without a city the address columns stay as they are, but the telephone of a given
    // address is still written.
    if (isSet(person.address.cidade) && isSet(address)) {
        updateItem(ws, address, {{"NOME", addressName(person.address)}});
        update(ws, ws.nhHv, "ENDERECO", addressValues(customer, person.address),
               {"OID = ? and RITEM = ?", address, customer});
    } else if (isSet(person.address.cidade)) {
        // Kept in `address`, so that the telephone below goes to the new address.
        address = insertMainAddress(ws, customer, person.address);
    }
    // A blank telephone is written too, and so replaces the stored number; fLevarNovoEndereco
    // leaves the number alone in that case.
    if (isSet(address))
        setPhone(ws, customer, address, person.address.telefone);

    if (!isBlank(person.razaoSocial))
        update(ws, ws.nhHv, "PESSOA", {{"RAZAOSOCIAL", person.razaoSocial.trimmed()}}, {"OID = ?", customer});
    updateData(ws, customer, person);
}

Oid fLevarNovoEndereco(Workstation& ws, Oid person, const AddressEntry& entry, const QStringList& kinds, Oid address)
{
    const Frame frame{ws, "fLevarNovoEndereco"};
    // From here on `address` is either an address that exists or 0, whatever the caller passed.
    address = storedAddress(ws, person, entry, address);
    if (isSet(address))
        rewriteAddress(ws, address, person, entry);
    else
        address = insertAddress(ws, person, entry);

    // Tags are only added, never taken away, and an empty list adds none.
    for (const QString& kind : kinds)
        addAddressKind(ws, address, kind);
    if (!isBlank(entry.telefone))
        setPhone(ws, person, address, entry.telefone);
    return address;
}

void fLevarNovaComunicacao(Workstation& ws, Oid type, Oid address, Oid person, const QString& value)
{
    // The person is not part of the search, so an address has one value per type, and the row
    // found is rewritten with the given person.
    setDetail(ws, "COMUNICACAO", communicationValues(type, address, person, value),
              {"RTIPO = ? and RENDERECO = ?", type, address});
}

Oid falterarfichadecredito(Workstation& ws, Oid person, const CreditSheet& sheet)
{
    // Earlier sheets are left untouched. The server's time is joined to the sheet's day so that
    // two sheets of one day, say at 10:00 and at 15:00, keep their order.
    return insertDetail(ws, "FICHADECREDITO",
                        {{"RPESSOA", person},
                         {"TIPODECREDITO", static_cast<int>(sheet.kind)},
                         {"LIMITEDECREDITO", sheet.limit},
                         {"LIMITEDATA", DateTime{sheet.date, fObterDataHora(ws).time()}},
                         {"RMOEDA", ws.masks.mMoedaAtiv},
                         {"RUSUARIO", ws.user.m_rUsuario}});
}

void fLevarApelido(Workstation& ws, Oid customer, const QString& alias)
{
    // Reads the stored alias first, so that an unchanged one causes no write.
    if (fObterValorDadoAdicional(ws, customer, oid::personAlias, DatumType::Text).text() != alias.trimmed())
        fLevarValorDadoAdicional(ws, customer, alias, oid::personAlias, DatumType::Text);
}

Oid fLevarContatoCliente(Workstation& ws, Oid customer, const QString& name)
{
    const Oid contact = insertObject(ws, {.cid = ObjectClass::Contact, .nome = name.trimmed()}, "PESSOA",
                                     {{"RAZAOSOCIAL", ""}, {"IDENTIFICADOR", Value{}}});
    // The contact role and the grouping under the customer are both needed for contactsToGreet to
    // find the contact. No birth date is stored here, so the contact is not greeted until it has
    // one.
    classify(ws, contact, oid::roleContact);
    insertDetail(ws, "AGRUPAMENTO", {{"RPAPEL", oid::none}, {"RITEM", contact}, {"RGRUPO", customer}});
    return contact;
}

} // namespace korvel
