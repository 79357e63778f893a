#pragma once

// Writing and deleting objects of the back-office object model. A failed statement is reported and the writer goes
// on; a caller that must know holds a `FailureWatch`.

#include "datalayer/workstation.h"

namespace korvel {

/// `ITEM.CID`
enum class ObjectClass {
    Contact = 7,
    Category = 18,
    Address = 26,
    Individual = 45,
    Company = 46,
    OriginDocument = 142,
    Payable = 143,
    FinancialFact = 148,
    FinancialAct = 149,
    Receivable = 153,
    ManagementMovement = 182,
    Requisition = 199,
    IncomeTaxEntry = 212,
    CashFlowForecast = 219,
};

/// What differs from one `ITEM` row to the next. Texts are stored as given.
struct NewItem {
    ObjectClass cid;
    QString codigo;
    QString nome;
    QString observacao;
    /// The creation time; the processing date when empty.
    DateTime createdAt;
    /// An identifier drawn beforehand; a new one when 0.
    Oid oid = 0;
};

/// Writes the `ITEM` row of a new object, stamped with the user, and returns the object's OID.
Oid insertItem(Workstation& ws, const NewItem& item);

/// Writes the `ITEM` row and, under the same OID, the row of the class table, in one batch where the server takes one.
Oid insertObject(Workstation& ws, NewItem item, const QString& classTable, ColumnValues values);
/// The two statements of `insertObject` for an object whose OID is set, to go with others to `executeAll`.
std::vector<Statement> objectInserts(const Workstation& ws, const NewItem& item, const QString& classTable,
                                     ColumnValues values);

/// Changes columns of an `ITEM` row, and stamps it with the user and the processing date.
void updateItem(Workstation& ws, Oid item, ColumnValues values);

/// Writes a row that has an OID of its own but no `ITEM`, such as an `ENCARGO` or an `ADITIVO`, and returns that OID.
Oid insertDetail(Workstation& ws, const QString& table, ColumnValues values);

/// Tags an object with a category, whether or not it already has that tag.
void classify(Workstation& ws, Oid item, Oid category);

/// The category with that `NOMEINTERNO`, given in any case; 0 when there is none.
Oid categoryNamed(Workstation& ws, const QString& internalName);

/// `ITEM.NOME`, trimmed; empty when there is no such object.
QString itemName(Workstation& ws, Oid item);

/// Has the database delete an object with all that belongs to it, by way of `EXCLUIDO`. Tells whether it did.
bool deleteObject(Workstation& ws, Oid object);

} // namespace korvel
