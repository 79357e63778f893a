/*
 * Supports the entry, change and deletion of notes with checks and lookups on the average-cost
 * closing date, management movements, standard texts, document types and order instalments. For
 * the movements, allocationOrigin works out which document they point to, and
 * AllocationOrigin::condition turns that into the SQL filter shared by counting and deleting. The
 * filter only makes sense for an origin that exists, so both test exists() before they use it. The
 * tree of document types stays in the workstation between calls.
 */
#include "fiscal/rules/note_support.h"

#include "credit/objects.h"
#include "credit/terms/instalments.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

#include <set>

namespace korvel {
namespace {

// Held as a component of the workstation, so later calls find the tree already loaded.
struct DocumentTypeTree {
    /// Each type with each of its ancestors, itself included.
    std::set<std::pair<Oid, Oid>> lineage;
};

void copyDescription(const Record& text, Cursor& items)
{
    // The work area and the VENDATEXTOPADRAO query both have to supply these exact names; the
    // first has neither a number nor TEXT in it.
    for (const char* column : {"DESCR", "DESCTEXT2", "DESCTEXT3", "DESCTEXT4", "DESCTEXT5"})
        items.set(column, text[column]);
}

} // namespace

bool ValidarDataCustoMedio(Workstation& ws, Oid branch, Date date, const QString& operation)
{
    const Date closed = ctody2k(ws, fObterValorParametro(ws, "DTATUCUSTO", branch));
    // A branch without a closing date accepts any date. The closing day itself is refused: with
    // 31/01 closed, 31/01 fails and 01/02 passes.
    if (closed.isEmpty() || date > closed)
        return true;
    aviso(ws, "Última atualização do custo médio realizada em " + closed.toShortText() +
                  ".\rNota Fiscal com data igual ou inferior não poderá ser " + operation + ".");
    return false;
}

Statement AllocationOrigin::condition(const QString& alias) const
{
    // The alias becomes part of the SQL text, while both values are bound as parameters, so pass a
    // fixed name such as "m".
    Statement where{alias + ".RORIGEM = ?", document};
    if (!number.isEmpty())
        where += {" and " + alias + ".DOCUMENTO = ?", number};
    return where;
}

AllocationOrigin allocationOrigin(Workstation& ws, const Record& header)
{
    // A document of the note's own takes precedence over the sale's, and the number stays empty,
    // so the filter tests RORIGEM alone.
    if (const Oid own = header.integer("OIDDOCDEORIGEM"); isSet(own))
        return {.document = own};
    // NORDVEN belongs to exit notes, so its presence is tested before it is read; 0 means that
    // there is no sale to look up.
    if (!header.has("NORDVEN") || header.integer("NORDVEN") == 0)
        return {};
    const Oid sale =
        query(ws, ws.nhEmpresa, {"select OIDDOCDEORIGEM from VENDASSCAD where NUMORD = ?", header.integer("NORDVEN")})
            .integer("OIDDOCDEORIGEM");
    if (!isSet(sale))
        return {};
    // For sale document 9001 and note 123, the filter becomes RORIGEM = 9001 and DOCUMENTO = 123.
    return {.document = sale, .number = header.trimmed("NUMNOTA")};
}

AllocationOrigin allocationOrigin(Workstation& ws, std::int64_t numOrd, const QString& kind)
{
    // Only the first letter counts, in either case: "entrada" is read as "E".
    const QString letter = kind.left(1).toUpper();
    if (letter != "E" && letter != "S")
        return {};
    const Cursor header =
        query(ws, ws.nhEmpresa,
              {QString{"select * from %1 where NUMORD = ?"}.arg(letter == "E" ? "NFENTRACAD" : "NFSAIDACAD"), numOrd});
    return header.isEmpty() ? AllocationOrigin{} : allocationOrigin(ws, header);
}

int allocatedMovements(Workstation& ws, const AllocationOrigin& origin)
{
    if (!origin.exists())
        return 0;
    Statement count{"select count(*) as MOVIMENTOS from MOVIMENTOGERENCIAL m where m.OID <> ? and ", oid::none};
    count += origin.condition("m");
    return static_cast<int>(query(ws, ws.nhHv, count).integer("MOVIMENTOS"));
}

// Call it while the note's header is still on file: the origin is read from there, and without it
// the result is 0 and no movement is deleted.
int ExcluirRateioGerencial(Workstation& ws, std::int64_t numOrd, const QString& kind)
{
    const QString letter = kind.left(1).toUpper();
    if (letter != "E" && letter != "S")
        return -1;
    const AllocationOrigin origin = allocationOrigin(ws, numOrd, letter);
    if (!origin.exists())
        return 0;

    Statement movements{"select m.OID from MOVIMENTOGERENCIAL m where m.OID <> ? and ", oid::none};
    movements += origin.condition("m");
    int deleted = 0;
    for (const Row& movement : query(ws, ws.nhHv, movements))
        deleted += deleteObject(ws, movement.integer("OID"));
    return deleted;
}

void Buscar_Texto_Padrao_Venda(Workstation& ws, std::int64_t numOrd, const QString& item, Cursor& items,
                               StandardText source, const ServiceGoodsFlags& flags)
{
    const bool travelsForService = flags.gltpo_saida_produtos_terceiros || flags.gltpo_saida_produtos_empresa ||
                                   flags.gltpo_entrada_produtos_empresa || flags.gltpo_entrada_produtos_terceiros;
    if (!travelsForService || !beginsWith(items.text("CODPRO"), "T"))
        return;

    // For a text being edited, only the work area counts. If it has no row for the item, the
    // stored text is not tried and `items` keeps its values.
    if (source == StandardText::BeingEdited) {
        Cursor& edited = ws.areas["CurTextoPadrao"];
        if (edited.locate(
                [&](const Record& text) { return text.integer("NUMORD") == numOrd && text.is("ITEM", item); }))
            copyDescription(edited, items);
        return;
    }
    const Cursor stored = query(ws, ws.nhEmpresa,
                                {"select DESCR, DESCTEXT2, DESCTEXT3, DESCTEXT4, DESCTEXT5 from VENDATEXTOPADRAO "
                                 "where NUMPED = ? and ITEM = ?",
                                 numOrd, item});
    if (!stored.isEmpty())
        copyDescription(stored, items);
}

bool fProcura_Doc_Descendencia(Workstation& ws, Oid type, Oid sought)
{
    auto& lineage = ws.component<DocumentTypeTree>().lineage;
    // An empty set means that the tree is not loaded yet. Since each type is paired with all its
    // ancestors, a single lookup answers for any depth without climbing the tree.
    if (lineage.empty()) {
        const Cursor pairs = query(
            ws, ws.nhHv, "select d.RSUB, d.RSUPER from DESCENDENCIA d join TIPODEDOCUMENTO_R t on t.OID = d.RSUPER");
        for (const Row& pair : pairs)
            lineage.emplace(pair.integer("RSUB"), pair.integer("RSUPER"));
    }
    return lineage.contains({type, sought});
}

Decimal GetValFinanciado(Workstation& ws, std::int64_t order)
{
    const QString& branch = ws.branch.mFilUsua;
    const Cursor header = query(
        ws, ws.nhEmpresa, {"select RFORMADEPAGAR from PEDICLICAD where FILIAL = ? and NUMPED = ?", branch, order});
    // Only instalments of one TIPOPAR are summed. With 100 under "0" and 300 under "2", a cash
    // plan gives 100 and any other plan 300.
    const QString kind = fFormaDePagarAVista(ws, header.integer("RFORMADEPAGAR")) ? "0" : "2";
    return query(ws, ws.nhEmpresa,
                 {"select sum(VALPREV) as TOTAL from PREVCLICAD where FILIAL = ? and NUMPED = ? and TIPOPAR = ?",
                  branch, order, kind})
        .number("TOTAL");
}

} // namespace korvel
