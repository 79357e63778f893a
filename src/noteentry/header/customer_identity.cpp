/*
 * Checks, fills in and confirms the identity of a note's customer, and adds or updates the
 * customer's record when the user agrees. The document check leaves its outcome in the dialog's
 * state and the row found in `Cliente`; confirmation relies on both and repeats the check when the
 * document has changed since. The fields can also be filled from a known customer or from the
 * address data of a fiscal coupon. Street, number and complement stay apart until confirmation
 * joins them for the note.
 */
#include "noteentry/header/customer_identity.h"

#include "credit/persons/customers.h"
#include "credit/persons/getters.h"
#include "datalayer/format/check_digits.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "lookups/persons/person_queries.h"

#include <algorithm>
#include <array>

namespace korvel {
namespace {

constexpr int cpfDigits = 11, cnpjDigits = 14;

// Drops the punctuation of a document: "111.222.333-44" gives "11122233344". Other characters stay
// and count towards the length.
QString digitsOf(const QString& document)
{
    return document.trimmed().remove('.').remove('/').remove('-');
}

/// The customer's row into `Cliente`, where the note screen reads it.
void readCustomer(Workstation& ws, NoteScreen& note, Oid customer)
{
    // For an unknown customer `Cliente` is left empty, which callers test before they use its
    // columns.
    note.Cliente = query(ws, ws.nhHv, {"select * from CLIENTECAD where OID = ?", customer});
}

// The street, number and complement go in separately, so this must run before `confirmIdentity`
// joins them in `mendereco`. The city is passed as the OID of the chosen place, not as the text in
// the note.
PersonEntry personOf(const NoteScreen& note, const ChosenPlace& place, bool contributor)
{
    const TypedCustomer& typed = note.typed;
    return {.nome = typed.pcNome,
            .razaoSocial = note.mrazsoc,
            .address = {.rua = note.mendereco,
                        .numero = typed.pcNumero,
                        .complemento = typed.pcComplemento,
                        .bairro = note.mbairro,
                        .cidade = place.cityOid,
                        .cep = note.mcep,
                        .telefone = typed.pcTelefone},
            .document = typed.mcgccpf,
            .stateRegistration = note.minscrest,
            .contributor = contributor,
            .birthDate = typed.pdNascimento};
}

/// Registers the customer, and names its one address the billing and the delivery address too.
void registerCustomer(Workstation& ws, NoteScreen& note, const ChosenPlace& place, bool contributor)
{
    const PersonEntry person = personOf(note, place, contributor);
    const Oid created = fLevarNovoCliente(ws, note.typed.mpessoa, person);
    // The new row is read back, and the note takes its customer code from there. If no row comes
    // back the code is `oid::none` and no address or document is added.
    readCustomer(ws, note, created);
    note.mcodclie = note.Cliente.isEmpty() ? oid::none : note.Cliente.integer("OID");
    if (!isSet(note.mcodclie))
        return;
    const Oid address = firstAddress(ws, note.mcodclie).oid;
    fLevarNovoEndereco(ws, note.mcodclie, person.address, {billingAddress, deliveryAddress}, address);
    fLevarNovaComunicacao(ws, oid::addressDocument, address, note.mcodclie, person.document);
    if (!note.minscrest.trimmed().isEmpty())
        fLevarNovaComunicacao(ws, oid::addressStateRegistration, address, note.mcodclie, note.minscrest);
}

} // namespace

DocumentCheck checkIdentityDocument(Workstation& ws, NoteScreen& note, IdentityDialogState& dialog)
{
    QString& document = note.typed.mcgccpf;
    const QString digits = digitsOf(document);
    // Reset before anything else, so that an empty or refused document leaves no trace of an
    // earlier successful check.
    dialog.checked.reset();
    if (digits.isEmpty()) {
        document.clear();
        return DocumentCheck::Empty;
    }
    // `document` refers to the typed field itself, so clearing it empties what the user entered.
    const auto refuse = [&] {
        document.clear();
        return DocumentCheck::Refused;
    };
    if (digits.size() != cpfDigits && digits.size() != cnpjDigits) {
        aviso(ws, "CNPJ/CPF com número de dígitos incorreto.");
        return refuse();
    }
    const bool isCompany = digits.size() == cnpjDigits;
    if (!vCgcCpf(ws, digits, isCompany ? "J" : "F"))
        return refuse();

    // The kind of person follows from the length, 14 digits for a company and 11 for an
    // individual, and is stored only once the check digits are accepted.
    note.typed.mpessoa = isCompany ? "J" : "F";
    // The typed field and `checked` receive the same masked text. `confirmIdentity` compares the
    // two, so a later edit of the field shows up as a document still to be checked.
    document = maskedDocument(digits);
    dialog.checked = document;
    const Cursor found = query(ws, ws.nhHv, customersWithDocument(document));
    dialog.InclusaoCli = found.isEmpty();
    if (dialog.InclusaoCli) {
        // No one has that document: the note stands on no customer, whose tax status its freight would take.
        note.Cliente.clear();
        return DocumentCheck::Unknown;
    }
    // The search yields only the customer's OID here, in `RITEM`; the full row is read separately
    // for the code that uses `Cliente`.
    readCustomer(ws, note, found.integer("RITEM"));
    return DocumentCheck::Found;
}

void offerCouponComplement(Workstation& ws, NoteScreen& note)
{
    // Applies only to a note with `NFConsum` set that has no customer yet; a code of 0 counts as
    // none, just as an unset one does.
    if (!note.NFConsum || (note.mcodclie != 0 && isSet(note.mcodclie)))
        return;
    Cursor complement = query(ws, ws.nhEmpresa, {"select * from COMPLNFFAT where NUMORD = ?", note.gcNumordCupom});
    // Stops at the first row in which all four columns are filled; a row that lacks even one of
    // them is passed over. Without such a row the user is not asked.
    const bool isWhole = complement.locate([](const Record& row) {
        return std::ranges::none_of(std::array{"RAZSOC", "ENDERECO", "CIDADE", "ESTADO"},
                                    [&row](const char* column) { return row.trimmed(column).isEmpty(); });
    });
    if (!isWhole ||
        !SimNao(ws, "Deseja assumir os dados do endereço do cliente\rinformados no complemento do Cupom Fiscal ?",
                Answer::Yes))
        return;
    TypedCustomer& typed = note.typed;
    typed.mpessoa = vTipoPessoa(complement.trimmed("CGC"));
    typed.pcNome = complement.trimmed("RAZSOC");
    // An individual has no company name; the name goes into `pcNome` alone, in line with what
    // `checkIdentityName` enforces.
    note.mrazsoc = typed.mpessoa == "F" ? QString{} : typed.pcNome;
    // Nothing here marks the document as checked, so `confirmIdentity` checks it unless it equals
    // the last one that passed.
    typed.mcgccpf = complement.trimmed("CGC");
    note.minscrest = complement.trimmed("INSCREST");
    note.mendereco = complement.trimmed("ENDERECO");
    note.mbairro = complement.trimmed("BAIRRO");
    note.mcidade = complement.trimmed("CIDADE");
    note.mestado = complement.trimmed("ESTADO");
    note.mcep = complement.trimmed("CEP");
    typed.pcTelefone = complement.trimmed("FONE");
}

// Returns false for an unknown customer, with the typed fields as they were but `Cliente` emptied.
bool fillIdentityFrom(Workstation& ws, NoteScreen& note, IdentityDialogState& dialog, Oid customer)
{
    readCustomer(ws, note, customer);
    if (note.Cliente.isEmpty())
        return false;
    TypedCustomer& typed = note.typed;
    note.mrazsoc = note.Cliente.trimmed("RAZSOC");
    typed.mcgccpf = note.Cliente.trimmed("CGC");
    typed.pcNome = note.Cliente.trimmed("NOME");
    note.minscrest = fObterInscrEst(ws, customer);

    const Address address = firstAddress(ws, customer);
    // Kept in separate fields, unlike in `takeIdentity`, because an update of the customer needs
    // the parts one by one.
    note.mendereco = address.street;
    typed.pcNumero = address.number;
    typed.pcComplemento = address.complement;
    note.mbairro = address.district;
    note.mcep = address.cep;
    note.mestado = address.state.trimmed();
    note.mcidade = address.city.trimmed();
    // Remembers which address an update is to rewrite.
    dialog.oidendereco = address.oid;

    typed.pdNascimento = fObterValorDadoAdicional(ws, customer, oid::personBirthDate, DatumType::Date).date();
    typed.pcTelefone = fObterTelefone(ws, customer);
    const QString contributor =
        fObterValorDadoAdicional(ws, customer, oid::personIcmsContributor, DatumType::Text).text();
    // Only an "S", in either case and with blanks around it, makes a contributor; a missing value
    // or any other text gives "N".
    typed.mcontrib = contributor.trimmed().toUpper() == "S" ? "S" : "N";
    return true;
}

bool checkIdentityName(NoteScreen& note)
{
    // A company without a company name takes the typed name, while an individual loses any company
    // name left over. An empty `mpessoa` is treated as a company.
    if (note.typed.mpessoa != "F") {
        if (note.mrazsoc.trimmed().isEmpty())
            note.mrazsoc = note.typed.pcNome;
    } else {
        note.mrazsoc.clear();
    }
    return !note.typed.pcNome.trimmed().isEmpty();
}

bool confirmIdentity(Workstation& ws, NoteScreen& note, IdentityDialogState& dialog, const ChosenPlace& place,
                     bool contributor)
{
    TypedCustomer& typed = note.typed;
    typed.OIDCidade = place.cityOid;
    typed.mcontrib = contributor ? "S" : "N";
    // The city and state are always needed; the street only when `tiposaida` contains a "5".
    const bool streetRequired = note.tiposaida.contains('5');
    if (!isSet(place.cityOid) || place.city.trimmed().isEmpty() || place.state.trimmed().isEmpty() ||
        (streetRequired && note.mendereco.trimmed().isEmpty())) {
        aviso(ws, "Campos endereço, cidade e/ou estado não estão preenchidos !\rPara prosseguir é necessário "
                  "informá-los ! ");
        return false;
    }

    // A document typed but never checked, or changed since, is checked now. The boxes keep what was typed, but an
    // update is to rewrite the customer's main address rather than add one.
    if (!digitsOf(typed.mcgccpf).isEmpty() && dialog.checked != typed.mcgccpf) {
        // This also renews `InclusaoCli`, on which the choice between adding and updating below
        // depends.
        const DocumentCheck check = checkIdentityDocument(ws, note, dialog);
        if (check == DocumentCheck::Refused)
            return false;
        if (check == DocumentCheck::Found)
            dialog.oidendereco = firstAddress(ws, note.Cliente.integer("OID")).oid;
    }

    // Without a document the customer is neither added nor updated: the note keeps the typed
    // identity but refers to no customer.
    if (digitsOf(typed.mcgccpf).isEmpty()) {
        note.mcodclie = oid::none;
    } else if (dialog.InclusaoCli) {
        // Declining does not stop the confirmation; the note goes on without a customer code.
        if (SimNao(ws, "Deseja efetuar a inclusão do cliente no banco de dados ?"))
            registerCustomer(ws, note, place, contributor);
        else
            note.mcodclie = oid::none;
    } else {
        // The code is set before the question, so the note refers to the known customer even when
        // the user declines to update the record.
        note.mcodclie = note.Cliente.isEmpty() ? oid::none : note.Cliente.integer("OID");
        if (SimNao(ws, "Deseja atualizar os dados do cliente ?"))
            fAlterarCliente(ws, note.mcodclie, dialog.oidendereco, personOf(note, place, contributor));
    }

    typed.cNomeclie = typed.pcNome;
    // Comes after the record is written, so an individual's name fills the company name on the
    // note but is not stored as one.
    if (note.mrazsoc.trimmed().isEmpty())
        note.mrazsoc = typed.pcNome;
    // Joined last, because the customer's record takes the bare street: "Rua A", "10" and "Sala 2"
    // become "Rua A, 10 Sala 2" on the note only.
    note.mendereco = note.mendereco.trimmed() + ", " + typed.pcNumero.trimmed() + " " + typed.pcComplemento.trimmed();
    return true;
}

} // namespace korvel
