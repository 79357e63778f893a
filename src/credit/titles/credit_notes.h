#pragma once

// A customer's credits. Returned goods become a receivable of negative value, which later sales spend; what is left
// of it is `CREDITOACUMULADO` - `VALORNAMOEDA1`.

#include "datalayer/workstation.h"

namespace korvel {

namespace oid {
/// `DOCDEORIGEM.RTIPO` of a credit note and of its receivable, and the category of credit notes.
inline constexpr Oid creditNoteDocument{15931}, creditReceivable{15932}, creditNoteCategory{15933};
} // namespace oid

/// Turns a return entry note into a credit of its customer at a branch. `returnedExitNote` is the `NUMORD` of the
/// invoice whose goods came back, or 0 or 7. `tipoper` is left on the note's operation type.
/// Returns the credit-note document, or none, after a warning, when there is no such note.
Oid GERAR_NOTADECREDITO(Workstation& ws, Oid branch, std::int64_t returnNote, std::int64_t returnedExitNote);

/// What is left of all open credits of the customer.
Decimal creditBalance(Workstation& ws, Oid customer);

/// For a caller kind that is part of "ORCAMENTO_CHECKOUT_ECF": whether the customer's credit covers the credit-note
/// rows of `payments`. For one that is part of "CREDIARIO": whether there is any credit. Otherwise true.
///
/// A row's value is `VALPREV`, or else `VALOR`. Its document is `TIPODOC`, or else `DESCR`: an OID, or a name that
/// is looked up in the `DOCUMEN` cursor (among the document types when that is not open).
bool VERIFICA_CREDITO_CLIENTE(Workstation& ws, Oid customer, const Cursor* payments, const QString& callerKind);

/// Pays the sale with the customer's credits, the earliest due first, and returns how much of the value they
/// covered. No two workstations can spend the same credit.
Decimal Utilizar_Creditos_Cliente(Workstation& ws, Oid customer, Decimal value, Oid saleDocument);

/// Which of the titles settled with a document are given back.
enum class Reversal {
    SpentCredits,  ///< what the note-cancellation program asks for
    SettledTitles, ///< what every other caller does
};

/// Opens the titles that were settled together with the document again. An act is reversed only once.
void Estornar_Creditos_Utilizados(Workstation& ws, Oid document, Reversal what);

/// The act and the date under which a return note is cancelled.
struct NoteCancellation {
    Oid gnOidAtoFinanceiro;
    Date mDataCanc;
};

/// Deletes the receivables of a credit note or, with a cancellation, cancels them. Only a credit that is still worth
/// the whole value of its return note is touched.
void Excluir_Cancelar_NotadeCredito(Workstation& ws, Oid creditNote, Decimal noteValue,
                                    const std::optional<NoteCancellation>& cancellation);

} // namespace korvel
