#pragma once

// The attributes of a note's operation type, read from the server once for each type and kept in a cursor that the
// caller names.

#include "datalayer/workstation.h"

namespace korvel {

/// Notes of one kind read some attributes of their type beyond those both kinds read.
enum class NoteKind { Entry, Exit };

/// The value of one attribute of the type given by its OID or, without one, by its hierarchy number, trimmed;
/// empty when the note kind does not read that attribute or the type has none. The first call for a type reads all
/// the attributes of the kind into the cursor `cache`, in capitals; later calls answer from it. A type whose
/// hierarchy names no type is not kept. The selected cursor stays.
QString fBuscarPosicionarParametrosTpoNF(Workstation& ws, Oid tnoidtpo, const QString& tchierarquiatpo, NoteKind kind,
                                         const QString& cache, Oid tnparametrotpo);

} // namespace korvel
