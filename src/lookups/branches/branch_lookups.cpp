/*
 * Feeds two code boxes, one with branches and one with branches and deposits together. The first
 * reads the work area `Filiais`, filtered to the active company; the second merges two work areas
 * into its own list, `aLstFilDep`, which `Init` must fill before a code can be found. In both, an
 * accepted branch loads its parameters when the box's flag is set.
 */
#include "lookups/branches/branch_lookups.h"

#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/named_cursors.h"
#include "shell/context/company_and_branch.h"

namespace korvel {

tfilial::tfilial(Workstation& ws, QString miss)
    : CodeLookup{ws,
                 {.caption = "Filial:", .miss = std::move(miss), .acceptsEsc = true, .restoresSelection = true},
                 {.alias = "Filiais",
                  .file = "Filiais.cad",
                  .unavailable = "Arquivo de filiais não foi aberto!",
                  .codeColumn = "Filial",
                  .width = ws.company.gnquantcaracfilial,
                  .filter = [&ws](const Record& branch) { return branch.is("CodEmpresa", ws.company.mEmprAtiv); }}}
{
    const int width = ws.company.gnquantcaracfilial;
    // A width of 2 gives the picture "9!", a width of 3 gives "99!".
    cboFilial.setPicture(QString(width - 1, '9') + '!');
    cboFilial.onRefresh = [this] { fillWithDefaultBranch(); };
    cboFilial.onChange = [this, width] {
        if (entry().size() == width)
            showName();
    };
    place(cboFilial);
}

void tfilial::refresh()
{
    {
        // The block ends the life of `selection` before the base class refreshes, and on the early
        // return too.
        const auto selection = borrowSelection();
        if (!openCodes())
            return;
    }
    CodeLookup::refresh();
}

void tfilial::fillWithDefaultBranch()
{
    if (!entry().isEmpty())
        return;
    const Cursor branch =
        query(ws, ws.nhHv, {"select FILIAL from FILIALCAD where OID = ?", ws.branch.m_rFilialDefault});
    cboFilial.setValue(branch.trimmed("FILIAL"));
}

void tfilial::accepted(const Record& branch)
{
    if (trocarparametrofilial)
        fInicializarParametrosPorFilial(ws, branch.integer("OID"));
}

tfilialdeposito::tfilialdeposito(Workstation& ws, PlaceList list)
    : CodeLookup{ws,
                 {.caption = "Filial / Depósito:",
                  .miss = "Código de Filial/Depósito inválido!",
                  .restoresSelection = true},
                 {.codeColumn = "CODIGO", .width = ws.company.gnquantcaracfilial}},
      list_{list}
{
    place(cboFilDep);
    Init();
}

void tfilialdeposito::Init()
{
    const KeepSelection keep{ws.areas};
    aLstFilDep.clear();
    // If either source cannot be opened the list stays empty, even when only deposits are wanted.
    if (openBranches() && (ws.areas.isOpen("DepFech") || abrearq(ws, "DepFech.cad"))) {
        if (list_.temfilial)
            for (const Row& branch : ws.areas["curFilialDep"])
                add(branch, "Filial", branch.integer("OID"));
        for (const Row& deposit : ws.areas["DepFech"])
            if (!deposit["Nome"].isEmpty())
                add(deposit, "Deposito", oid::none);
    }

    // The picture must hold the longest code: with a branch width of 2 and a deposit "D0015" it
    // becomes five X's.
    qsizetype width = std::max(2, ws.company.gnquantcaracfilial);
    for (const Row& row : aLstFilDep)
        width = std::max(width, row.text("CODIGO").size());
    cboFilDep.setPicture(QString(width, 'X'));
    showReference();
}

bool tfilialdeposito::openBranches()
{
    if (!list_.TodasFiliais)
        return abrearq(ws, "Filiais.cad", OpenMode::Shared, "curFilialDep");
    return DoSql(ws, {"select * from FILIALCAD where CODEMPRESA = ? order by FILIAL", ws.company.mEmprAtiv},
                 "curFilialDep", ws.nhHv) > 0;
}

void tfilialdeposito::add(const Record& row, const QString& codeColumn, Oid branch)
{
    aLstFilDep.append({{"CODIGO", row.trimmed(codeColumn)}, {"NOME", row.trimmed("Nome")}, {"OID", branch}});
}

QString tfilialdeposito::normalised(const QString& text) const
{
    // With branches listed, `text` must have a first character; `validardepositofilial` lets an
    // empty entry pass before it gets here.
    return !list_.temfilial || text.front().isLetter() ? text : CodeLookup::normalised(text);
}

bool tfilialdeposito::seek(Cursor& codes, const QString& code) const
{
    // The start is tried only after the base match fails, and the first row in list order wins:
    // "D" takes D10 when D10 stands before D12.
    return CodeLookup::seek(codes, code) ||
           codes.locate([&](const Record& row) { return row.text("CODIGO").startsWith(code); });
}

void tfilialdeposito::showReference()
{
    CodeLookup::showReference();
    validardepositofilial();
}

void tfilialdeposito::accepted(const Record& place)
{
    // A deposit carries `oid::none`, so accepting one leaves the loaded parameters as they are.
    if (trocaparametrosfilial && isSet(place.integer("OID")))
        fInicializarParametrosPorFilial(ws, place.integer("OID"));
}

} // namespace korvel
