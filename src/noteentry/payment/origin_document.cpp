/*
 * Replaces the origin document of a note, the record by which its titles are found.
 * `ApagaContaPagRec` leads: it has `deleteNoteDocument` remove the old document with its titles,
 * clears the link in the note's row, has `writeNoteDocument` make the new one and links that. The
 * order matters, since titles and acts can be reached only through the old document's OID. A
 * `FailureWatch` in the steps tells a failed statement from an empty result, and `isEntry` chooses
 * tables, parties and category throughout.
 */
#include "noteentry/payment/origin_document.h"

#include "credit/titles/documents.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/legacy_tables.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr Oid invoiceDocument{16178};
constexpr Oid entryNoteDocuments{2472}, exitNoteDocuments{2473};
constexpr Oid returnOperationType{16585};
constexpr int issued = 3;

/// Deletes the titles of the document and the acts that settled those due at once. False at the first failure.
bool deleteTitles(Workstation& ws, Oid document, bool isEntry)
{
    const FailureWatch watch{ws};
    const QString titles = isEntry ? "CONTAAPAGAR" : "CONTAARECEBER";
    const ValueList atOnce = isEntry ? ValueList{oid::duePayableAtOnce} : ValueList{oid::dueCash, oid::dueDownPayment};
    // The acts are looked up through the titles, so they must be found and deleted while the
    // titles still exist.
    const Cursor acts = query(ws, ws.nhHv,
                              {"select a.RATOFINANCEIRO from ACAOFINANCEIRA_R a join " + titles +
                                   " t on t.OID = a.RCONTA where t.RTIPODEVENCIMENTO in (?) and t.RDOCDEORIGEM = ?",
                               atOnce, document});
    // Checked before the rows are used: a failed query must not pass for a document without such
    // acts.
    if (watch.sawFailure())
        return false;
    for (const Row& act : acts)
        if (!deleteObject(ws, act.integer("RATOFINANCEIRO")) || watch.sawFailure())
            return false;

    const Cursor written = query(ws, ws.nhHv, {"select OID from " + titles + " where RDOCDEORIGEM = ?", document});
    if (watch.sawFailure())
        return false;
    for (const Row& title : written)
        if (!deleteObject(ws, title.integer("OID")) || watch.sawFailure())
            return false;
    return true;
}

/// The operation type that the document names: a return ("3...") names the type of its return.
Oid documentOperationType(Workstation& ws, const NoteScreen& note, Oid type, bool isEntry)
{
    // Entry notes keep their own type even when it begins with 3. For an exit note the return's
    // type is held as text, whose leading number is the OID.
    if (isEntry || !note.mtpo.trimmed().startsWith('3'))
        return type;
    return leadingInteger(fObterValorTpo(ws, type, returnOperationType));
}

} // namespace

bool deleteNoteDocument(Workstation& ws, Oid document, bool isEntry)
{
    const FailureWatch watch{ws};
    // The titles go first, as they are found by the document's OID; if that fails, the document
    // stays and still leads to them.
    return deleteTitles(ws, document, isEntry) && deleteObject(ws, document) && !watch.sawFailure();
}

Oid writeNoteDocument(Workstation& ws, const NoteScreen& note, bool isEntry)
{
    const FailureWatch watch{ws};
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    // Moves the table only when it stands on another branch; codes are compared without their
    // padding.
    if (filiais.trimmed("FILIAL") != note.mfilial.trimmed())
        filiais.locate(
            [branch = note.mfilial.trimmed()](const Record& row) { return row.trimmed("FILIAL") == branch; });
    const Oid branch = filiais.integer("OID");
    const Oid type = operationType(ws, note.mtpo).integer("OID");
    const Oid created = fObterNovoOID(ws);
    // Covers the branch, the operation type and the new OID together, before anything is inserted.
    if (watch.sawFailure())
        return oid::none;
    const NewItem item{.cid = ObjectClass::OriginDocument,
                       .codigo = note.mnumnota.trimmed(),
                       .nome = note.gchistoriconf,
                       .createdAt = DateTime{ws.program.mDataProc},
                       .oid = created};
    // In an entry the supplier issues to the branch, in an exit the branch issues to the customer;
    // `customer` equals the addressee in both. A blank payment condition is stored as none instead
    // of being read as a number.
    const OriginDocument document{
        .type = invoiceDocument,
        .operationType = documentOperationType(ws, note, type, isEntry),
        .issuer = isEntry ? note.mcodfor : branch,
        .addressee = isEntry ? branch : note.mcodclie,
        .customer = isEntry ? branch : note.mcodclie,
        .paymentCondition = note.mcondpag.trimmed().isEmpty() ? oid::none : Oid{leadingInteger(note.mcondpag)},
        .series = note.mserie,
        .value = note.mvalcontab,
        .issued = note.mdtemis,
        .arrived = note.mdtcheg,
        .issueStatus = issued};
    // The item, the document row and the classification's `RITEM` share the OID `created`, which
    // is why one `deleteObject` below can take back what was written. The classification row has
    // an OID of its own.
    insertItem(ws, item);
    if (watch.sawFailure())
        return oid::none;
    // A document left half written would belong to nothing: it goes again.
    if (!insertDocumentRow(ws, created, document) ||
        !insert(ws, ws.nhHv, "CLASSIFICACAO",
                {{"OID", fObterNovoOID(ws)},
                 {"RITEM", created},
                 {"RCATEGORIA", isEntry ? entryNoteDocuments : exitNoteDocuments}}) ||
        watch.sawFailure()) {
        deleteObject(ws, created);
        return oid::none;
    }
    return created;
}

void ApagaContaPagRec(Workstation& ws, NoteScreen& note, const QString& pcursor)
{
    // Any name other than "NFENTRA" is treated as an exit note.
    const bool isEntry = pcursor.trimmed().toUpper() == "NFENTRA";
    const QString table = isEntry ? "NFENTRACAD" : "NFSAIDACAD";
    const FailureWatch watch{ws};
    const auto link = [&](Oid document) {
        return update(ws, ws.nhEmpresa, table, {{"OIDDocdeOrigem", document}}, {"NumOrd = ?", note.mnumord}).ok;
    };

    const Oid old = note.OIDDocdeOrigem;
    if (isSet(old)) {
        // The note's row is unlinked before the new document is tried, so if writing that fails
        // the row does not point to a deleted one. A failure here leaves `note.OIDDocdeOrigem` as
        // it was.
        if (!deleteNoteDocument(ws, old, isEntry) || watch.sawFailure() || !link(oid::none))
            return;
        note.OIDDocdeOrigem = oid::none;
    }

    const Oid created = writeNoteDocument(ws, note, isEntry);
    if (!isSet(created) || !link(created))
        return;
    // Set only after the row has been updated, so the note in memory does not run ahead of the
    // table.
    note.OIDDocdeOrigem = created;
    // The open cursor holds its own copy of the field, so its current row is changed too, provided
    // it has that column.
    if (Cursor* shown = ws.areas.find(isEntry ? "NFEntra" : "NFSaida"); shown && shown->has("OIDDOCDEORIGEM")) {
        shown->setAt(shown->rowNumber(), "OIDDOCDEORIGEM", created);
        ws.areas.select(isEntry ? "NFEntra" : "NFSaida");
    }
}

} // namespace korvel
