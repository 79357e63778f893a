/*
 * Builds the lookups that classify a sale, an order or a quote, most of them by handing a caption,
 * an alias and a query to a shared base class. The pick lists read the categories under a root or
 * a table of sales areas; the whole-name lookups read a view by OID or by exact name. ttipopedido
 * derives from Lookup directly and keeps its own cursor in ws.areas from constructor to
 * destructor. Its list of choices, its check of the text and its description are all taken from
 * that one cursor.
 */
#include "lookups/sales/sales_lookups.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"
#include "framework/procura/procura.h"

namespace korvel {
namespace {

// The constructor opens the cursor under this alias, types() finds it there and the destructor
// closes it, so the three must agree on the name.
constexpr auto orderTypes = "TmpTipPedi";

/// The name and OID of the categories right under a root, by name.
Statement categoriesUnder(Oid root, int characters = 30)
{
    // The length is written into the text by arg, while the root travels as a parameter. Column 2
    // of the sort is the shortened name, so names that differ only after the cut have no fixed
    // order between them.
    return {QString{"select c.OID, substring(i.NOME, 1, %1) as NOME from CATEGORIA c join ITEM i on i.OID = c.OID"
                    " where c.RSUPER = ? order by 2"}
                .arg(characters),
            root};
}

Statement salesAreas(const Workstation& ws, bool considerarestricao)
{
    // The area number is also returned as OID, which is how the lookup's oid comes to hold it.
    Statement areas = "select AREAVEND as OID, DESCR as NOME, DESCR as Descr, AREAVEND as AreaVend from AREAVENCAD";
    // All three conditions must hold. A company parameter that is empty still restricts, since
    // only N lifts it, and a user whose own area is 0 sees every area.
    const bool isRestricted = considerarestricao && ws.company.mParAreaVen.trimmed() != "N" && ws.user.mareavenus != 0;
    if (isRestricted)
        areas += {" where AREAVEND = ?", ws.user.mareavenus};
    // The sort is appended last because the optional where clause has to stand before it.
    return areas += " order by DESCR";
}

Oid promotionRoot(const QString& tipopromocao)
{
    // Blanks around the name and its case do not matter: " tipo_de_promocao " also gives 21028. An
    // unknown name gives 0, which goes into the query as the root like the others.
    const QString kind = tipopromocao.trimmed().toUpper();
    if (kind == "TIPO_DE_PRODUTO_PROMOCAO")
        return 21007;
    if (kind == "TIPO_DE_PROMOCAO")
        return 21028;
    return kind == "TIPO_PROMOCAO_POR_PLANO" ? 21051 : 0;
}

} // namespace

ttipopedido::ttipopedido(Workstation& ws) : Lookup{ws, {.caption = "Tipo de Pedido:", .acceptsEsc = true}}
{
    obriga = true;
    lblDescr.setColumns(30);
    place(cmbTipoPed, {lblDescr});
    // The whole key combination is compared, so Delete pressed together with Shift or Ctrl is not
    // handled here.
    cmbTipoPed.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_Delete)
            return false;
        cmbTipoPed.setValue("");
        return true;
    };
    Cursor& listed = ws.areas.open(orderTypes, query(ws, ws.nhEmpresa,
                                                     "select CODTIPOPED as CodTipoPed, DESCRICAO as Descricao,"
                                                     " REQCOMPRA as ReqCompra from TIPPEDICAD"));
    cmbTipoPed.setChoices(choicesOf(listed, "CodTipoPed", {}, "Descricao"));
}

ttipopedido::~ttipopedido()
{
    ws.areas.close(orderTypes);
}

Cursor& ttipopedido::types() const
{
    return ws.areas[orderTypes];
}

bool ttipopedido::take(const QString& text)
{
    // What is compared and put in the box is the result of StrZero at width 2, not the text as it
    // was typed.
    const QString code = StrZero(text, 2);
    const int chosen = cmbTipoPed.chosen();
    Cursor& listed = types();
    // Choices count from 0 and rows from 1, so choice 0 is row 1. A negative choice ends the test
    // before the cursor moves; otherwise goTo must come before the code is read, as it sets the
    // row.
    if (chosen >= 0 && listed.goTo(chosen + 1) && listed.trimmed("CodTipoPed") == code) {
        cmbTipoPed.setValue(code);
        lblDescr.setText(listed.trimmed("Descricao"));
        return true;
    }
    cmbTipoPed.setValue("");
    lblDescr.clear();
    return false;
}

void ttipopedido::forget()
{
    lblDescr.clear();
}

void ttipopedido::showReference()
{
    Cursor& listed = types();
    // The code is looked up among all the rows here, since it may not come from a choice in the
    // list. One that is not found blanks the description.
    const bool isListed = !entry().isEmpty() && listed.locate("CodTipoPed", entry());
    lblDescr.setText(isListed ? listed.trimmed("Descricao") : QString{});
}

// Whether the list is restricted is decided here, once, from the company and user as they are when
// the lookup is made.
tareavendas::tareavendas(Workstation& ws, bool considerarestricao)
    : PickList{ws,
               {.caption = "Área de Vendas:"},
               {.alias = "AreaVen",
                .statement = salesAreas(ws, considerarestricao),
                .emptiedByDelete = true,
                .closing = ListSource::Closing::WhenOpenedHere}}
{
    // A register form does not search by the user's own area.
    cboAreaVendas.sqlpodepesquisar = false;
    place(cboAreaVendas);
}

ttipopromocao::ttipopromocao(Workstation& ws, const QString& tipopromocao)
    : PickList{ws,
               {.caption = "Tipo de Promoção", .movesOn = true},
               {.alias = "TipoPromocao", .statement = categoriesUnder(promotionRoot(tipopromocao), 60)}}
{
    place(Tcombobox1);
}

ttipoorcamento::ttipoorcamento(Workstation& ws)
    : PickList{ws,
               {.caption = "Tipo de Orçamento:", .miss = "Tipo de Orçamento não cadastrado.", .acceptsEsc = true},
               {.alias = "CurTTipoOrc",
                .statement = categoriesUnder(27170, 60),
                .ignoresCase = true,
                .closing = ListSource::Closing::WhenOpenedHere}}
{
    place(cbotipo);
}

void ttipoorcamento::showReference()
{
    if (isSet(oid))
        PickList::showReference();
}

tdisponibilidade::tdisponibilidade(Workstation& ws)
    : PickList{ws,
               {.caption = "Disponibilidade:"},
               {.alias = "Disponibilidade",
                .statement = categoriesUnder(21066, 60),
                .emptiedByDelete = true,
                .closing = ListSource::Closing::WhenOpenedHere}}
{
    place(tcombodisponibilidade);
}

ttipoalteracaopedido::ttipoalteracaopedido(Workstation& ws)
    : PickList{ws,
               {.caption = "Tipo de Alteração:", .acceptsEsc = true},
               {.alias = "TmpCategoria",
                .statement = {"select OID, substring(NOME, 1, 50) as NOME, substring(NOME, 1, 50) as TipoAlteracao"
                              " from CATEGORIA_R where RSUPER = ?",
                              Oid{23891}},
                .emptiedByDelete = true,
                .closing = ListSource::Closing::Always}}
{
    obriga = true;
    place(cmbTipoAlteracao);
}

// Bases are initialised before members, so NameLookup receives the alias before it is moved into
// alias_.
WholeNameLookup::WholeNameLookup(Workstation& ws, LookupSettings settings, QString alias, Names names)
    : NameLookup{ws, std::move(settings), alias}, alias_{std::move(alias)}, names_{std::move(names)}
{
}

Cursor WholeNameLookup::readByOid(Oid reference)
{
    // The view is joined into the text because a table name cannot be a parameter; the reference
    // can, and is.
    return query(ws, ws.nhHv, {"select OID, NOME from " + names_.view + " where OID = ?", reference});
}

Cursor WholeNameLookup::readByName(const QString& name)
{
    return query(ws, ws.nhHv, {"select OID, NOME from " + names_.view + " where NOME = ?", name});
}

bool WholeNameLookup::search()
{
    Cursor& every =
        ws.areas.open(alias_, query(ws, ws.nhHv, "select OID, NOME from " + names_.view + " order by NOME"));
    // Procura is given the cursor on its first row, and its result is the result of the search.
    // The cursor is not closed here.
    every.goTop();
    return Procura(ws, every, names_.title, {{"Nome", names_.column}});
}

tplanodepagamento::tplanodepagamento(Workstation& ws)
    : WholeNameLookup{ws,
                      {.caption = "Plano de Pagamento:", .miss = "Plano de Pagamento inexistente!"},
                      "Planodepagamento",
                      {"PLANODEPAGAMENTO_R", "Planos de Pagamento", "Plano de pagamento"}}
{
    place(txtplano);
}

tpromocao::tpromocao(Workstation& ws)
    : WholeNameLookup{ws,
                      {.caption = "Promoção:", .miss = "Promoção inexistente!"},
                      "Promocao",
                      {"PROMOCAO_R", "Promoções", "Promoção"}}
{
    txtpromocao.sqltabela = "Promocao_R";
    place(txtpromocao);
}

} // namespace korvel
