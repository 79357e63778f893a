/*
 * Answers small questions about invoices from the database and the settings: the length of a
 * message on the form, a person's tax standing, a city's area, and a price in code letters. The
 * functions keep no state of their own, and the two yes-or-no checks share one reading of an
 * additional datum, where only S, in either case, counts as yes.
 */
#include "fiscal/invoice/invoice_helpers.h"

#include "credit/persons/getters.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/legal_messages.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr Oid citySuframaArea{19566};

bool isFlagged(Workstation& ws, Oid item, Oid datum)
{
    return fObterValorDadoAdicional(ws, item, datum, DatumType::Text).text().toUpper() == "S";
}

Statement cityOfBusinessAddress(Oid customer)
{
    return {"select e.RCIDADE as OID from ENDERECO e"
            " join CLASSIFICACAO k on k.RITEM = e.OID"
            " join CATEGORIA c on c.OID = k.RCATEGORIA"
            " where e.RITEM = ? and c.NOMEINTERNO = 'ENDERECO_COMERCIAL' order by e.OID",
            customer};
}

} // namespace

int LinMens(Workstation& ws, const QString& cm, int ntamdesccm)
{
    // Rounds up: 45 characters at width 20 give (45 + 19) / 20 = 3 lines, and an empty text gives
    // 19 / 20 = 0.
    return ntamdesccm > 0 ? (static_cast<int>(messageText(ws, cm).size()) + ntamdesccm - 1) / ntamdesccm : 1;
}

bool fVerificaContribuinte(Workstation& ws, Oid person)
{
    const Cursor asCustomer = queryOnce(
        ws, ws.nhHv, {"select OID from CLASSIFICACAO where RITEM = ? and RCATEGORIA = ?", person, oid::roleCustomer});
    // For a customer the flag decides alone, even when there is a state registration.
    if (!asCustomer.isEmpty())
        return isFlagged(ws, person, oid::personIcmsContributor);

    const QString registration = fObterInscrEst(ws, person);
    return !registration.isEmpty() && !registration.contains("ISENTO", Qt::CaseInsensitive);
}

bool fVerificaAreaSuframa(Workstation& ws, const QString& city, Oid customer)
{
    if (isBlank(city) && !isSet(customer))
        return false;
    // Both statements return the city under the name OID, and their ordering fixes which row comes
    // first when several match.
    const Cursor cities =
        queryOnce(ws, ws.nhHv,
                  isBlank(city) ? cityOfBusinessAddress(customer)
                                : Statement{"select OID from CIDADE_R where NOME like ? order by OID", city.trimmed()});
    return !cities.isEmpty() && isFlagged(ws, cities.integer("OID"), citySuframaArea);
}

QString vCodPrecoCusto(Workstation& ws, Decimal value, const QString& mask)
{
    const QString& loaded = ws.company.mCodigoPrecoCusto;
    const QString letters =
        isBlank(loaded) ? fObterValorParametro(ws, "CODIGOPRECOCUSTO", ws.company.m_rEmpresa) : loaded;

    QString coded;
    // Digit d becomes the letter at index d, counted from 0: with ABCDEFGHIJ, 10,50 turns into
    // BA,FA. Other characters stay.
    for (const QChar character : formatPicture(value, mask, ws.program.decimalMark))
        coded += character.isDigit() ? letters.mid(character.digitValue(), 1) : QString{character};
    return coded;
}

} // namespace korvel
