/*
 * Shows the operator a message when a customer, or a contact person of a company, has a birthday
 * on the processing date. Aniversario_do_Cliente checks the company setting first, then
 * whomToGreet picks the names by the class of the customer. An empty text stands for nobody to
 * greet, and then no message appears.
 */
#include "credit/persons/birthday_greeting.h"

#include "credit/objects.h"
#include "credit/persons/getters.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

bool isBirthday(Date birth, Date today)
{
    // The year does not count; an empty date never matches.
    return !birth.isEmpty() && birth.day() == today.day() && birth.month() == today.month();
}

QString contactsToGreet(Workstation& ws, Oid company)
{
    // Depends on the rows that fLevarContatoCliente writes: the grouping under the company and the
    // contact role. A contact without a stored birth date is not returned at all.
    const Cursor contacts =
        query(ws, ws.nhHv,
              {"select C.NOME, A.DTVALOR from AGRUPAMENTO G, CLASSIFICACAO K, CONTATO_R C, ADITIVO A"
               " where G.RGRUPO = ? and K.RITEM = G.RITEM and K.RCATEGORIA = ?"
               " and C.OID = G.RITEM and A.RITEM = G.RITEM and A.RDEFINICAO = ?",
               company, oid::roleContact, oid::personBirthDate});
    QString names;
    for (const Row& contact : contacts)
        if (isBirthday(contact.date("DTVALOR"), ws.program.mDataProc))
            names += contact.trimmed("NOME").toUpper() + " ! ";
    return names;
}

QString whomToGreet(Workstation& ws, Oid customer)
{
    const Cursor row = query(ws, ws.nhHv, {"select CID, NOME from CLIENTECAD where OID = ?", customer});
    if (row.isEmpty())
        return {};
    // Any other class is treated as an individual, whose own birth date is read.
    if (static_cast<ObjectClass>(row.integer("CID")) == ObjectClass::Company)
        return contactsToGreet(ws, customer);
    const Date birth = fObterValorDadoAdicional(ws, customer, oid::personBirthDate, DatumType::Date).date();
    return isBirthday(birth, ws.program.mDataProc) ? row.trimmed("NOME") : QString{};
}

} // namespace

void Aniversario_do_Cliente(Workstation& ws, Oid customer)
{
    if (!ws.company.gcTrataMensagemCliente.startsWith('S'))
        return;
    if (const QString names = whomToGreet(ws, customer); !names.isEmpty())
        ws.prompts.ask({.text = "Feliz Aniversário " + names,
                        .title = "ANIVERSARIANTE(S) DO DIA",
                        .icon = MessageBox::Icon::Exclamation});
}

} // namespace korvel
