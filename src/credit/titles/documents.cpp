/*
 * Writes origin documents and receivables as rows that share one OID. insertDocument creates the
 * ITEM row and hands its OID to insertDocumentRow, and insertReceivable adds the CONTAARECEBER row
 * on top of both. The OID returned is what callers use to link titles, acts and details.
 */
#include "credit/titles/documents.h"

#include "datalayer/services/currency.h"
#include "datalayer/sql/sql.h"

namespace korvel {

Oid insertDocument(Workstation& ws, const NewItem& item, const OriginDocument& document)
{
    const Oid object = insertItem(ws, item);
    insertDocumentRow(ws, object, document);
    return object;
}

// The object's OID has to come from an ITEM written before. Fields that the caller leaves out are
// written with the defaults of OriginDocument.
Written insertDocumentRow(Workstation& ws, Oid object, const OriginDocument& document)
{
    // The value is taken to be in the active currency; the second amount is converted from it, so
    // a caller never supplies both.
    const Oid active = ws.masks.mMoedaAtiv;
    const Oid second = ws.masks.mmoedaven2;
    return insert(ws, ws.nhHv, "DOCDEORIGEM",
                  {{"RTIPO", document.type},
                   {"RTPO", document.operationType},
                   {"RSITUACAO", document.situation},
                   {"REMITENTE", document.issuer},
                   {"RFORNECEDOR", document.issuer},
                   {"RDESTINATARIO", document.addressee},
                   {"RCLIENTE", document.customer},
                   {"RREPRESENTANTE", document.representative},
                   {"RENDERECO", document.address},
                   {"RFORMADEPAGAR", document.paymentCondition},
                   {"RMOEDA1", active},
                   {"RMOEDA2", second},
                   {"SERIE", document.series},
                   {"VALORNAMOEDA1", document.value},
                   {"VALORNAMOEDA2", ConvMoe(ws, active, second, ws.program.mDataProc, document.value)},
                   {"EMISSAO", document.issued},
                   {"CHEGADA", document.arrived},
                   {"PROGRAMACAO", document.scheduled},
                   {"DIRETO", 0},
                   {"STATUSEMISSAO", document.issueStatus},
                   {"OID", object}});
}

Oid insertReceivable(Workstation& ws, const NewItem& item, const OriginDocument& document,
                     const NewReceivable& receivable)
{
    const Oid title = insertDocument(ws, item, document);
    // The accumulated amount starts at 0 whatever the sign of the value, and the balance of a
    // credit is reckoned from there.
    insert(ws, ws.nhHv, "CONTAARECEBER",
           {{"OID", title},
            {"RDOCDEORIGEM", receivable.origin},
            {"VENCIMENTO", receivable.due},
            {"RTIPODEVENCIMENTO", receivable.dueKind},
            {"RPORTADOR", receivable.bearer},
            {"RTIPODECOBRANCA", receivable.collectionKind},
            {"RCONTADECOBRANCA", receivable.collectionAccount},
            {"RBORDEROARECEBER", oid::none},
            {"SITUACAOPREVISAO", receivable.stage},
            {"SITUACAOPROTESTO", 0},
            {"CREDITOACUMULADO", 0},
            {"COTACAODAMOEDA2", 0},
            {"AUTORIZADO", 0}});
    return title;
}

// Sets the situation whatever it was before. Where another desk may have changed the title
// meanwhile, the caller needs a condition of its own, as recordUse has.
void setTitleSituation(Workstation& ws, Oid title, Oid situation)
{
    update(ws, ws.nhHv, "DOCDEORIGEM", {{"RSITUACAO", situation}}, {"OID = ?", title});
}

// For a reseller's payable this choice sets the due kind and the stage, and whether a link to the
// customer's receivable is written.
bool isPaidAtSale(const Record& payment)
{
    return payment.is("TIPOPAR", "0") || payment.is("TIPOPAR", "1");
}

} // namespace korvel
