#include "standins/notes/exit_effects.h"

#include "datalayer/services/branches.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/fiscal_book.h"
#include "platform/value/text.h"
#include "sales/documents/document_run.h"
#include "standins/notes/exit_figures.h"

namespace korvel {

ColumnValues exitNoteHeader(Workstation& ws, const ExitNote& note, const ExitType& type)
{
    const TaxedExit exit = taxedExitOf(ws, note, type);
    TaxTotals taxes = exitTotals(ws, note).sums.taxes;
    // The slots as the screen shows them, where a value typed within ten cents of the computed one stays.
    const std::array rates{note.malqicm, note.malqicm2, note.malqicm3, note.malqicm4, note.malqicm5};
    for (std::size_t place = 0; place < rates.size(); ++place)
        taxes.icms.at(place) = {note.mbaseicm.at(place), note.mvalicm.at(place), rates.at(place)};
    taxes.valipi = note.mtotipi;

    ColumnValues header{
        {"TPO", type.code},
        {"SERIE", note.mserie},
        {"CFO", exitCfo(exit, type.cfo, type.cfo)},
        {"CODNATOP", type.nature},
        {"ESPDOC", "NF"},
        {"TIPONF", "23"},
        {"MODELONF", "01"},
        {"ESTADO", note.mestado},
        {"CODVEND", note.mcodvend},
        {"COMISSAO", note.mcomissao},
        {"CONDPAG", leadingInteger(note.mcondpag)},
        {"LOCALPORTA", ws.user.mLocUsua},
        {"EST", type.stock.stockFlag()},
        {"INTEGRADO", 1},
        {"FAT", int{note.mfat == "S"}},
        {"LIF", int{type.lif}},
        {"CTB", int{note.mctb == "S"}},
        {"CXA", int{note.mcxa == "S"}},
        {"REC", int{note.mcrec == "S"}},
        {"ICMSIPI", "N"},
        {"CODTRAN", note.mcodtrans},
        {"CODTRAN2", note.mcodtrans2},
        {"CODMETRA", note.mcodmetra},
        {"FILTRANSF", note.mfildest},
        {"VALCONTAB", note.mvalcontab},
        {"DESCONTO", note.mdesconto},
        {"VALFRETE", note.mvalfrete},
        {"VALSEGURO", note.mvalseguro},
        {"VALENTRAD", note.mvalentrad},
        {"VALNFCHE", note.mvalnfche},
    };
    const ColumnValues totals = columnValuesOf(taxes);
    header.insert(header.end(), totals.begin(), totals.end());
    return header;
}

ColumnValues exitItemFigures(const ExitNote& note, const ExitType& type)
{
    return {{"NUMNOTA", note.mnumnota},
            {"SERIE", note.mserie},
            {"DTEMIS", note.mdtemis},
            {"ATUAITEM", type.stock.itemFlag()}};
}

bool shareWithSeller(Workstation& ws, const ExitNote& note, Oid document)
{
    const FailureWatch watch{ws};
    if (note.mcodvend.trimmed().isEmpty())
        return true;
    const Oid seller = sellerPerson(ws, note.mcodvend);
    const Cursor titles = query(ws, ws.nhHv, {"select OID from CONTAARECEBER where RDOCDEORIGEM = ?", document});
    for (const Row& title : titles)
        writeSellerShare(ws, title.integer("OID"), seller, 0);
    return !watch.sawFailure();
}

void bookNote(Workstation& ws, const ExitNote& note)
{
    gercfops(ws, note.mnumord, branchOid(ws, note.mfilial.trimmed()),
             {.msuframa = note.msuframa, .freight = exitTotals(ws, note).freight});
}

void unbookNote(Workstation& ws, std::int64_t numOrd)
{
    execute(ws, ws.nhEmpresa, {"delete from CFOSAIDCAD where NUMORD = ?", numOrd});
}

} // namespace korvel
