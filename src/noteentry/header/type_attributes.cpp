/*
 * Answers questions about an operation type's attributes from a named cursor, and goes to the
 * server only when the cursor has no row for that type. All the attributes of the note kind are
 * then read together, one row each. Since one row is enough to count the type as read, entry and
 * exit notes need cache names of their own: in a shared one, the second kind would miss its own
 * attributes.
 */
#include "noteentry/header/type_attributes.h"

#include "datalayer/services/operation_types.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

std::vector<Oid> attributesRead(NoteKind kind)
{
    // Entry notes read six attributes with the four added below, exit notes eight. One that is not
    // listed here is answered with an empty string.
    std::vector<Oid> attributes =
        kind == NoteKind::Entry ? std::vector<Oid>{26858, 26862} : std::vector<Oid>{26853, 26863, 26864, 26866};
    attributes.insert(attributes.end(), {26850, 26852, 26857, 26865});
    return attributes;
}

Cursor emptyCache()
{
    return Cursor{{Column::integer("OidTpo"), Column::text("HierarquiaTpo", 30), Column::integer("OidParametroTpo"),
                   Column::text("valor", 254)}};
}

} // namespace

QString fBuscarPosicionarParametrosTpoNF(Workstation& ws, Oid tnoidtpo, const QString& tchierarquiatpo, NoteKind kind,
                                         const QString& cache, Oid tnparametrotpo)
{
    const KeepSelection keep{ws.areas};
    const bool byOid = tnoidtpo != 0;
    const QString hierarchy = tchierarquiatpo.trimmed();
    // Given an OID, the hierarchy is ignored, even if both are passed.
    const auto isType = [&](const Record& row) {
        return byOid ? row.integer("OidTpo") == tnoidtpo : row.trimmed("HierarquiaTpo") == hierarchy;
    };
    if (!ws.areas.isOpen(cache))
        ws.areas.open(cache, emptyCache());
    Cursor& kept = ws.areas[cache];

    if (!kept.locate(isType)) {
        // A type given by its hierarchy alone is read under the OID that the hierarchy names.
        const Oid type =
            byOid ? tnoidtpo
                  : query(ws, ws.nhHv, {"select OID from TPO_R where HIERARQUIANUMERO = ?", hierarchy}).integer("OID");
        // Returns before a row is added, so an unknown hierarchy is asked of the server again on
        // the next call.
        if (type == 0)
            return {};
        for (const Oid attribute : attributesRead(kind)) {
            kept.goBottom();
            kept.append({{"OidTpo", type},
                         {"HierarquiaTpo", tchierarquiatpo},
                         {"OidParametroTpo", attribute},
                         {"valor", fObterValorTpo(ws, type, attribute).toUpper()}});
        }
    }
    // Attribute 0 serves to load the type into the cache without asking for a value.
    if (tnparametrotpo == 0)
        return {};
    // On success the cache cursor is left on the attribute's row.
    const bool found =
        kept.locate([&](const Record& row) { return isType(row) && row.integer("OidParametroTpo") == tnparametrotpo; });
    return found ? kept.trimmed("valor") : QString{};
}

} // namespace korvel
