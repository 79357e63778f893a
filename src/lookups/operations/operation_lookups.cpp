/*
 * Runs the boxes for operation types, CFOP codes, carriers, means of transport and natures of
 * operation. An operation type is typed, in full or as a reduced code, or picked from a tree with
 * F3; both ways lead to the full code. Accepting a type stores its nature of operation in the
 * shared `NoteChoices`. `tnatoper` starts from that value when it is made and overwrites it when
 * another nature is accepted, so a type has to be accepted before that box is built for its nature
 * to show there.
 */
#include "lookups/operations/operation_lookups.h"

#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "framework/forms/tree_picker.h"
#include "lookups/patterns/note_choices.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// The attribute of a type that names its nature of operation.
constexpr Oid natureOfOperation{19275};
/// The category whose descendants are the natures of operation.
constexpr Oid naturesOfOperation{19267};

constexpr auto operationTree = "TpoArvore";

} // namespace

// The filter reads `digits_`, which is initialised after the base class, so it must not run until
// the `CodeLookup` constructor has returned.
ttpo::ttpo(Workstation& ws, OperationDigits digits)
    : CodeLookup{ws,
                 {.caption = "TPO:", .miss = "Código de TPO inválido!", .acceptsEsc = true, .restoresSelection = true},
                 {.alias = "tipoper",
                  .file = "tipoper.cad",
                  .unavailable = "Arquivo de Tipo de Operacoes nao esta disponivel",
                  .codeColumn = "tpo",
                  .nameColumn = "nome",
                  .filter = [this](const Record& type) { return isOffered(type.trimmed("tpo")); }}},
      digits_{std::move(digits)}
{
    // Only a value that starts with a capital S turns the reduced codes on. The digits-only
    // picture is set just for full codes.
    UsaTPOReduzido = fObterValorParametro(ws, "TPO_POR_CODIGO_REDUZIDO", ws.user.m_rUsuario).startsWith('S');
    if (!UsaTPOReduzido)
        cboTPO.setPicture(QString(30, '9'));
    cboTPO.onKey = [this](QKeyCombination key) { return key == Qt::Key_F3 && pickInTree(); };
    place(cboTPO);
    const KeepSelection keep{ws.areas};
    readTree();
    showReference();
}

ttpo::~ttpo()
{
    // The tree's work area can outlive this box, and its filter holds `this`. It is looked up with
    // `find` because it may already be closed.
    if (Cursor* tree = ws.areas.find(operationTree))
        tree->setFilter({});
}

bool ttpo::isOffered(const QString& code) const
{
    // Just the first character of each setting counts. With "1", "" and "5", the code "512" is
    // offered and "212" is not. When all three are empty every code is offered.
    const QStringList digits = {digits_.HierarquiaNumero1, digits_.HierarquiaNumero2, digits_.HierarquiaNumero3};
    const bool isUnfiltered = std::ranges::all_of(digits, [](const QString& digit) { return digit.isEmpty(); });
    return isUnfiltered || std::ranges::any_of(digits, [&](const QString& digit) {
               return !digit.isEmpty() && code.startsWith(digit.front());
           });
}

void ttpo::readTree()
{
    // The order by mask matters to `pickInTree`: a node such as "1.1" comes before "1.1.1", so the
    // first row that starts with the picked mask is the node itself. `Atualizado` is a constant
    // column, there to be written to in the cursor.
    Cursor& tree = ws.areas.open(
        operationTree, query(ws, ws.nhHv,
                             {"select ACEITALANCAMENTO, substring(HIERARQUIANUMERO, 1, 30) as TPO, HIERARQUIAMASCARA,"
                              " NIVEL as Nivel, substring(NOME, 1, 70) as Nome, 0 as Atualizado, OID from TPO_R"
                              " where OID <> ? order by HIERARQUIAMASCARA",
                              oid::none}));
    tree.setFilter([this](const Record& type) { return isOffered(type.trimmed("TPO")); });
}

QString ttpo::normalised(const QString& text) const
{
    if (!UsaTPOReduzido)
        return text.trimmed();
    // A reduced code is exchanged for its full one: if the type "5101" has the reduced code "12",
    // then "12" becomes "5101". Text that is nobody's reduced code goes on as typed, so full codes
    // work too. If `tipoper` is not open, the loop runs over an empty cursor.
    const Cursor* types = ws.areas.find("tipoper");
    for (const Row& type : types ? *types : Cursor{})
        if (type.trimmed("codreduz") == text.trimmed())
            return type.trimmed("tpo");
    return text.trimmed();
}

void ttpo::showReference()
{
    CodeLookup::showReference();
    const Cursor* types = ws.areas.find("tipoper");
    if (!types || types->failed())
        return;
    // A code kept in the combo shows its name also when it is a heading, or a type that is not offered here.
    if (!entry().isEmpty() && lblDescr.text().isEmpty())
        lblDescr.setText(nameOf(entry()));
    if (!UsaTPOReduzido)
        return;
    // The combo shows the reduced code but its value is the full one. The types are filtered again
    // here, so that the choices match what `isOffered` allows.
    Choices choices;
    for (const Row& type : *types)
        if (isOffered(type.trimmed("tpo")))
            choices.push_back({.text = type.trimmed("codreduz"),
                               .value = type.trimmed("tpo"),
                               .detail = type.trimmed("nome") + "  " + type.trimmed("tpo")});
    cboTPO.setChoices(std::move(choices));
}

QString ttpo::describe(const Record& type)
{
    // The name comes from TPO_R, as in `showReference`, so both show the same text for a code.
    return nameOf(type.trimmed("tpo"));
}

QString ttpo::nameOf(const QString& code)
{
    const Cursor named =
        query(ws, ws.nhHv, {"select substring(NOME, 1, 100) as NOME from TPO_R where HIERARQUIANUMERO = ?", code});
    return named.trimmed("NOME");
}

void ttpo::accepted(const Record& type)
{
    // Keep this ahead of the line below: a type without the `leutpo` flag has
    // `Gravar_Atributos_Tpo` run before its nature of operation is read.
    if (!type.flag("leutpo"))
        Gravar_Atributos_Tpo(ws);
    ws.component<NoteChoices>().mCodNatOp = leadingInteger(fObterValorTpo(ws, type.integer("oid"), natureOfOperation));
}

bool ttpo::pickInTree()
{
    // The work area may have been closed since the constructor opened it.
    if (!ws.areas.isOpen(operationTree))
        readTree();
    ws.areas.select(operationTree);
    Cursor& tree = ws.areas[operationTree];
    // Marks left by an earlier use of the tree are reset before it is shown again.
    for (const Row& node : tree)
        tree.setAt(node.rowNumber(), "Atualizado", 0);
    tree.goTop();

    const QString mask = tformtreeview{ws, tree, "TPO"}.pick();
    // True is returned even when nothing is picked, because F3 has been dealt with either way.
    if (mask.isEmpty())
        return true;
    tree.locate([&](const Record& node) { return node.trimmed("HIERARQUIAMASCARA").startsWith(mask); });
    // Both 0 and `oid::none` mean that the node takes no postings, as with a heading; the combo
    // then keeps its value.
    if (const Oid accepts = tree.integer("ACEITALANCAMENTO"); accepts == 0 || accepts == oid::none) {
        aviso(ws, "Selecione um TPO válido para lançamento.");
        return true;
    }
    // The code is the mask without its dots: "1.02.003" becomes "102003".
    cboTPO.setValue(QString{mask}.remove('.'));
    refresh();
    ws.areas.select("tipoper");
    return true;
}

tcfo::tcfo(Workstation& ws)
    : CodeLookup{ws,
                 {.caption = "CFOP:", .miss = "Código de CFO inválido!", .restoresSelection = true},
                 {.alias = "CadaCFO",
                  .file = "cadacfo.cad",
                  .unavailable = "Arquivo de CFO nao esta disponivel",
                  .codeColumn = "CFO",
                  .nameColumn = "DescCFO"}}
{
    // The host opens the codes first, so that the combo takes as many digits as they have.
    const Cursor* codes = ws.areas.find("CadaCFO");
    // Four digits are assumed when the table is not open or lacks the column. The picture is set
    // once, so opening the table later does not widen it.
    const int digits = codes && codes->has("CFO") ? codes->columns()[codes->columns().find("CFO")].width : 4;
    cboCFO.setPicture(QString(digits, '9'));
    place(cboCFO);
}

bool tcfo::take(const QString& text)
{
    if (CodeLookup::take(text))
        return true;
    // A refused code does not stay in the box: both the value and the combo are emptied, and false
    // still reports the miss.
    value.clear();
    cboCFO.setValue("");
    return false;
}

namespace {

bool seekStart(Cursor& codes, const QString& column, const QString& code)
{
    // The first row in table order wins: "01" finds "010" if that stands before "012". An empty
    // code would match the first row, since every text starts with it.
    return codes.locate([&](const Record& row) { return row.text(column).startsWith(code); });
}

} // namespace

tcodtran::tcodtran(Workstation& ws)
    : CodeLookup{ws,
                 {.caption = "Código Transportadora:", .miss = "Código de Transportadora inválido!", .movesOn = true},
                 {.alias = "TabTran", .codeColumn = "CodTran", .nameColumn = "Nome", .width = 3}}
{
    cboCodTran.setPicture("999");
    place(cboCodTran);
}

bool tcodtran::seek(Cursor& codes, const QString& code) const
{
    // This replaces the base search, so the start of a carrier's code is enough.
    return seekStart(codes, "CodTran", code);
}

tcodmetra::tcodmetra(Workstation& ws)
    : CodeLookup{ws,
                 {.caption = "Meio de Transporte:", .miss = "Código de Meios de Transporte inválido!", .movesOn = true},
                 {.alias = "TabMetr", .codeColumn = "CodMetra", .nameColumn = "Descricao", .width = 2}}
{
    cboCodMetr.setPicture("99");
    place(cboCodMetr);
}

bool tcodmetra::seek(Cursor& codes, const QString& code) const
{
    return seekStart(codes, "CodMetra", code);
}

// The root category is excluded by its own OID, so it is not offered even if DESCENDENCIA lists it
// under itself. `accepted` reads the alias `CodNatOp`, which must stay in the select.
tnatoper::tnatoper(Workstation& ws)
    : PickList{ws,
               {.caption = "Natureza de Operação:", .miss = "Natureza de Operação inválida.", .movesOn = true},
               {"NatOper",
                {"select c.OID, c.NOME, c.OID as CodNatOp, c.NOME as DesNatOp from CATEGORIA_R c"
                 " where c.OID <> ? and c.OID in (select RSUB from DESCENDENCIA where RSUPER = ?)",
                 naturesOfOperation, naturesOfOperation}}}
{
    cboNatOper.setColumns(25);
    place(cboNatOper);
    // The reference is set before it is shown, so the box opens on the nature of the last accepted
    // type.
    oid = ws.component<NoteChoices>().mCodNatOp;
    showReference();
}

void tnatoper::accepted(const Record& nature)
{
    ws.component<NoteChoices>().mCodNatOp = nature.integer("CodNatOp");
}

} // namespace korvel
