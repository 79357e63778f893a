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

struct DocumentTypeTree {
    /// Each type with each of its ancestors, itself included.
    std::set<std::pair<Oid, Oid>> lineage;
};

void copyDescription(const Record& text, Cursor& items)
{
    for (const char* column : {"DESCR", "DESCTEXT2", "DESCTEXT3", "DESCTEXT4", "DESCTEXT5"})
        items.set(column, text[column]);
}

} // namespace

bool ValidarDataCustoMedio(Workstation& ws, Oid branch, Date date, const QString& operation)
{
    const Date closed = ctody2k(ws, fObterValorParametro(ws, "DTATUCUSTO", branch));
    if (closed.isEmpty() || date > closed)
        return true;
    aviso(ws, "Última atualização do custo médio realizada em " + closed.toShortText() +
                  ".\rNota Fiscal com data igual ou inferior não poderá ser " + operation + ".");
    return false;
}

int ExcluirRateioGerencial(Workstation& ws, std::int64_t numOrd, const QString& kind)
{
    const QString letter = kind.left(1).toUpper();
    if (letter != "E" && letter != "S")
        return -1;
    const QString notes = letter == "E" ? "NFENTRACAD" : "NFSAIDACAD";
    const Oid origin = query(ws, ws.nhEmpresa, {"select OIDDOCDEORIGEM from " + notes + " where NUMORD = ?", numOrd})
                           .integer("OIDDOCDEORIGEM");
    if (!isSet(origin))
        return 0;

    const Cursor movements =
        query(ws, ws.nhHv, {"select OID from MOVIMENTOGERENCIAL where RORIGEM = ? and OID <> ?", origin, oid::none});
    int deleted = 0;
    for (const Row& movement : movements)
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
    const QString kind = fFormaDePagarAVista(ws, header.integer("RFORMADEPAGAR")) ? "0" : "2";
    return query(ws, ws.nhEmpresa,
                 {"select sum(VALPREV) as TOTAL from PREVCLICAD where FILIAL = ? and NUMPED = ? and TIPOPAR = ?",
                  branch, order, kind})
        .number("TOTAL");
}

} // namespace korvel
