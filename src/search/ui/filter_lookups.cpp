/*
 * Finds the list that belongs to a filter row, lets the user choose from it and puts the chosen
 * value into the row's box. runFilterLookup compares the row's key with the catalogue from the top
 * and hands control to the first function whose key begins it. Many of these functions build a
 * Cursor from fixed entries or a query and give it, with a ListLookup, to pick, which opens it in
 * the shared work areas and runs Procura on it. Others search a cursor that the report already has
 * open, or ask a tree or another form. Because the work areas, the menu flag and the last key are
 * shared with the caller, guards and explicit closes put back what a search disturbs.
 */
#include "search/ui/filter_lookups.h"

#include "comum/product_query_form.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "fiscal/ui/pick_lists.h"
#include "framework/forms/tree_picker.h"
#include "framework/procura/procura.h"
#include "framework/protocol/keyboard.h"
#include "lookups/accounts/account_lookups.h"
#include "lookups/assets/asset_definitions.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// A fixed entry: its code, and its description when the list has one.
using Entries = std::vector<std::pair<QString, QString>>;

// Whether pick closes the list's alias once the search is over. Only pick looks at this: pickFrom,
// called directly on a report's own cursor, leaves that cursor open even for a list marked Closes.
enum class After { StaysOpen, Closes };

/// A list that `Procura` shows: what is read or made, what is shown, and which column goes into the box.
struct ListLookup {
    QString title;
    // The work area under which the rows are opened. pickPerson and pickRegister also look under
    // this name for a cursor that the report already has open.
    QString alias;
    SearchColumns shown;
    // The column whose value is stored. It need not be a shown one: comprador shows Nome and
    // stores codcomp.
    QString valueColumn;
    After after = After::StaysOpen;
    // Makes pickFrom hold menu.lCadastroSPT at false while Procura runs.
    bool clearsRegisterFlag = false;
};

/// Turns the register flag off for a search, so that the search offers its own columns.
class PlainSearch {
public:
    // The flag's value is saved even when `applies` is false, so the destructor can write it back
    // without asking which case it was.
    PlainSearch(Workstation& ws, bool applies) : flag_{ws.menu.lCadastroSPT}, saved_{flag_}
    {
        if (applies)
            flag_ = false;
    }
    // Runs on each way out of the scope, so a cancelled search gives the flag back just as a
    // completed one does.
    ~PlainSearch() { flag_ = saved_; }
    // A copy would write the saved value back a second time, at the end of its own life.
    Q_DISABLE_COPY_MOVE(PlainSearch)

private:
    // Refers into ws.menu, so the workstation has to outlive this object. It is declared before
    // `saved_` because members are initialised in that order and `saved_` reads the flag through
    // it.
    bool& flag_;
    bool saved_;
};

/// The user picks a row of an open cursor, and its value goes into the box.
bool pickFrom(FilterLookup& lookup, const ListLookup& list, Cursor& open)
{
    const PlainSearch plain{lookup.ws, list.clearsRegisterFlag};
    // On a cancelled search neither the box nor the last key is written here, so the box keeps its
    // earlier value.
    if (!Procura(lookup.ws, open, list.title, list.shown))
        return false;
    // Procura leaves the cursor on the chosen row, so nothing may move the cursor between the
    // search and this read.
    lookup.value() = open.current()[list.valueColumn];
    // codpro and assetCategory, which do not come through here, store their value without
    // recording this key.
    lookup.ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    return true;
}

/// The common frame: the rows go under the list's alias, the user picks one, and its value goes into the box.
bool pick(FilterLookup& lookup, const ListLookup& list, Cursor rows)
{
    Workstation& ws = lookup.ws;
    // Optional because the guard has to live until the end of the function, yet must not exist for
    // the currency row: there the caller, currency, sets the selection itself afterwards.
    std::optional<KeepSelection> keep;
    if (!lookup.isCurrencyRow)
        keep.emplace(ws.areas);
    // The rows are handed over to the work areas here. pickFrom copies the value into the box
    // before it returns, so the list can be closed straight after.
    const bool chosen = pickFrom(lookup, list, ws.areas.open(list.alias, std::move(rows)));
    // Closes after a cancelled search too. The guard above is destroyed later than this, so the
    // earlier selection comes back when the list's alias is already gone.
    if (list.after == After::Closes)
        ws.areas.close(list.alias);
    return chosen;
}

// Puts each code into the first column and each description into the last one. With a single
// column the descriptions are ignored, which is why such lists pass {} for them. A middle column
// would stay unfilled, so tipcobr, with three columns, fills its own cursor. `columns` must not be
// empty.
Cursor fixedList(const std::vector<Column>& columns, const Entries& entries)
{
    Cursor list{Columns{columns}};
    for (const auto& [code, description] : entries) {
        list.append({{columns.front().name, code}});
        // Writes to the row that append has just added and made current.
        if (columns.size() > 1)
            list.set(columns.back().name, description);
    }
    // Appending leaves the cursor on the last entry, and the search is to begin at the first.
    list.goTop();
    return list;
}

// Lists of fixed entries.

bool tipcobr(FilterLookup& lookup)
{
    // The oid is not shown, but the list stays open under tpcobranca after the search, so it can
    // still be read there on the chosen row.
    Cursor list{Columns{Column::text("codigo", 1), Column::text("oid", 4), Column::text("nome", 30)}};
    for (const auto& [code, oid, name] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{{"0", "2485", "Conta corrente"},
                                                                                  {"1", "2482", "Cobrança Simples"},
                                                                                  {"2", "2483", "Cobrança Descontada"},
                                                                                  {"3", "2484", "Cobrança Vinculada"},
                                                                                  {"4", "2486", "Cobrança Caucionada"}})
        list.append({{"codigo", code}, {"oid", oid}, {"nome", name}});
    return pick(lookup, {"Tipo Cobrança", "tpcobranca", {{"codigo", "Código"}, {"nome", "Descrição"}}, "codigo"},
                std::move(list));
}

// The cursors that use these columns call them codigo and descricao, so this relies on column
// names being matched without regard to case.
const SearchColumns codeAndDescription{{"Codigo", "Código"}, {"Descricao", "Descrição"}};

bool pedidositduplicata(FilterLookup& lookup)
{
    // Shares the alias SitDuplica with situacaopedido. Both lists close after the search, so
    // neither leaves its rows behind for the other.
    return pick(lookup, {"Situação de Duplicatas", "SitDuplica", codeAndDescription, "codigo", After::Closes, true},
                fixedList({Column::text("codigo", 2), Column::text("descricao", 10)},
                          {{"1", "Pago"}, {"2", "Em Aberto"}, {"3", "Ambos"}}));
}

// Builds the full list of situations and then marks as deleted those that the row's key does not
// ask for, so one function serves rows that offer different choices.
bool situacaopedido(FilterLookup& lookup)
{
    Cursor list = fixedList({Column::text("codigo", 1), Column::text("descricao", 33)},
                            {{"A", "Apenas em orçamento"},
                             {"0", "Aguardando liberação"},
                             {"1", "Aguardando faturamento"},
                             {"2", "Faturado"},
                             {"3", "Cancelado"},
                             {"4", "Não aprovado"},
                             {"5", "Pendente"},
                             {"X", "Aguardando faturamento/conferido"},
                             {"P", "Parcialmente faturado"}});
    // "situacaopedido" has 14 letters, so the rest of the key is the set of codes to offer. The
    // key "situacaopedidoa01" gives "A01". The upper case is needed because runFilterLookup has
    // lowered the key while the codes A, X and P are capitals.
    const QString offered = lookup.key.mid(14).toUpper();
    // Goes by row number, which starts at 1. Rows are marked and not taken out, so the numbers of
    // the later rows do not shift during the loop.
    for (int number = 1; number <= list.rowCount(); ++number) {
        list.goTo(number);
        const QString code = list.trimmed("codigo");
        // With "A01" the rows A, 0 and 1 remain. Without a suffix all remain but P, so a report
        // that wants the partly invoiced orders has to name P in its key.
        if (offered.isEmpty() ? code == "P" : !offered.contains(code))
            list.markDeleted();
    }
    // The loop ends on the last row, which may be one that was just marked.
    list.goTop();
    return pick(lookup, {"Situação de Pedidos", "SitDuplica", codeAndDescription, "codigo", After::Closes, true},
                std::move(list));
}

bool situacaoitempedcompra(FilterLookup& lookup)
{
    // The text itself is the value that goes into the box. The column's width of 10 is just enough
    // for CANCELADOS, so a longer entry needs a wider column.
    return pick(lookup,
                {"Situação do Item", "SitItemPedCompra", {{"Situacao", "Situação"}}, "situacao", After::Closes, true},
                fixedList({Column::text("situacao", 10)},
                          {{"EM ABERTO", {}}, {"ENTREGUES", {}}, {"CANCELADOS", {}}, {"TODOS", {}}}));
}

bool situacaomontagem(FilterLookup& lookup)
{
    return pick(
        lookup, {"Situação de Montagem", "SitMontagemTmp", codeAndDescription, "codigo", After::Closes, true},
        fixedList(
            {Column::text("codigo", 1), Column::text("descricao", 33)},
            {{"X", "Aguardando montagem"}, {"0", "Em lote"}, {"1", "Em montagem"}, {"2", "Montagem confirmada"}}));
}

bool situacaodevolucao(FilterLookup& lookup)
{
    return pick(lookup,
                {"Situação da Devolução",
                 "Situacao",
                 {{"Codigo", "Situação"}, {"Descricao", "Descrição"}},
                 "codigo",
                 After::Closes},
                fixedList({Column::text("codigo", 1), Column::text("descricao", 24)},
                          {{"1", "Passaram no checkout"}, {"2", "Não passaram no checkout"}, {"3", "Todos"}}));
}

bool metodoselecao(FilterLookup& lookup)
{
    // The entry's text is stored, accents included, so rewording an entry changes the value that
    // the filter receives.
    return pick(
        lookup, {"Método Seleção", "MetodoSelecao", {{"tipo", "Tipo"}}, "tipo"},
        fixedList(
            {Column::text("tipo", 30)},
            {{"Ponto de Reposição", {}}, {"Estoque Mínimo", {}}, {"Pedidos em Aberto", {}}, {"Dias de Estoque", {}}}));
}

bool sugestaocompras(FilterLookup& lookup)
{
    return pick(
        lookup, {"Sugestão de Compras", "SCompras", {{"tipo", "Tipo"}}, "tipo"},
        fixedList(
            {Column::text("tipo", 30)},
            {{"Estoque Máximo", {}}, {"Lote Econômico", {}}, {"Sugestão pela Demanda", {}}, {"Dias de Estoque", {}}}));
}

bool destino(FilterLookup& lookup)
{
    // Here too the stored value is the text. Mostruário fills the column's 10 characters exactly.
    return pick(lookup,
                {"Destino da Transferência",
                 "Destino",
                 {{"Descricao", "Destino da Transferência"}},
                 "descricao",
                 After::Closes,
                 true},
                fixedList({Column::text("descricao", 10)}, {{"Estoque", {}}, {"Mostruário", {}}, {"Ambos", {}}}));
}

// Lists read from the server.

bool servicoprestado(FilterLookup& lookup)
{
    // The two halves of the description are joined into one column, with the blanks at the end of
    // the first half cut off.
    Statement services{"select CODSERV as servico, rtrim(DESCSERV1) + ' ' + DESCSERV2 as descricao from TABSERVLIF"};
    // The variable holds branch codes separated by commas, perhaps in single quotes: '01','02'
    // becomes the two values 01 and 02, which are passed as parameters. When it is blank there is
    // no condition and the services of every branch are listed. The inner QString is a copy,
    // because remove changes its object and `branches` is const.
    if (const QString branches = lookup.filter.variable("mListaFil").text().trimmed(); !branches.isEmpty())
        services += {" where FILIAL in (?)", ValueList{QString{branches}.remove('\'').split(',')}};
    return pick(lookup, {"Serviços", "CursorInterno", {{"Servico", "Serviço"}, {"Descricao", "Descrição"}}, "servico"},
                query(lookup.ws, lookup.ws.nhEmpresa, services));
}

bool campolavra(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    // A prefix for the table names, needed because the query runs over the company's connection.
    // It is joined directly to each name, so it has to bring its own separator.
    const QString hv = ws.server.rorozurirovu;
    // Lists the branches classified in a category whose parent is 27791 or an entry that
    // DESCENDENCIA places below 27791. The box receives the category's name, cut to 40 characters,
    // while the branch column only helps the user to choose. A branch classified in two such
    // categories appears twice.
    return pick(lookup, {"Portaria", "CursorInterno", {{"Filial", "Filial"}, {"Nome", "Nome"}}, "nome"},
                query(ws, ws.nhEmpresa,
                      {"select f.FILIAL as filial, substring(c.NOME, 1, 40) as Nome, c.OID as Oid from " + hv +
                       "CATEGORIA_R c join " + hv + "CLASSIFICACAO l on l.RCATEGORIA = c.OID join " + hv +
                       "FILIALCAD f on f.OID = l.RITEM where c.RSUPER = 27791 or c.RSUPER in "
                       "(select RSUB from " +
                       hv + "DESCENDENCIA where RSUPER = 27791)"}));
}

bool currency(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    // The conditional yields a Cursor by value. An open Moeda_R is therefore copied first, and
    // pick then opens the copy under the same alias; the server is asked only when the alias is
    // not open.
    Cursor rows = ws.areas.isOpen("Moeda_R")
                      ? ws.areas["Moeda_R"]
                      : query(ws, ws.nhHv, "select substring(NOME, 1, 30) as Nome, OID from MOEDA_R where OID <> 7");
    const bool chosen = pick(lookup, {"Moedas", "Moeda_R", {{"Nome", "Nome"}}, "nome"}, std::move(rows));
    // The currency row ends with Moeda_R selected, after a cancelled search as well. This works
    // because pick leaves the alias open and, for this row, does not restore the earlier
    // selection.
    ws.areas.select("Moeda_R");
    return chosen;
}

bool deposito(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    // Has to be read before pick runs, since pick itself opens the alias and the answer would then
    // be true in every case.
    const bool wasOpen = ws.areas.isOpen("DepFech");
    // The rows are read again even when DepFech was open, so a report that had it open finds it
    // still open, but with the rows just read.
    return pick(lookup,
                {"DepFech",
                 "DepFech",
                 {{"Deposito", "Depósito"}, {"Nome", "Nome"}},
                 "deposito",
                 wasOpen ? After::StaysOpen : After::Closes},
                // Against a blank: an Oracle server takes the empty text for NULL, which equals nothing.
                query(ws, ws.nhEmpresa, "select * from DEPFECHCAD where DEPOSITO <> ' ' order by DEPOSITO"));
}

bool codvend(FilterLookup& lookup)
{
    // Leaves its rows under SQLRESULT, which codtran and codrote use too. What that alias holds
    // afterwards depends on which of the three ran last.
    return pick(
        lookup,
        {"Vendedores", "SQLRESULT", {{"codvend", "Codigo"}, {"nome", "Nome"}}, "codvend", After::StaysOpen, true},
        query(lookup.ws, lookup.ws.nhEmpresa, "select CODVEND, NOME from VENDEDOCAD order by NOME"));
}

bool codban(FilterLookup& lookup)
{
    return pick(lookup, {"Bancos", "bancos", {{"codigo", "Código"}, {"nome", "Banco"}}, "codigo", After::Closes},
                query(lookup.ws, lookup.ws.nhHv,
                      "select substring(CODIGO, 1, 10) as codigo, substring(NOME, 1, 50) as nome "
                      "from PESSOABANCARIA_R where OID <> 7 order by NOME"));
}

bool localporta(FilterLookup& lookup)
{
    // The box receives the OID, although its column is headed Código. The CODIGO of the register
    // is only the first part of the shown name.
    return pick(lookup,
                {"Local Portador", "LocalPorta", {{"oid", "Código"}, {"nome", "Local Portador"}}, "oid", After::Closes},
                query(lookup.ws, lookup.ws.nhHv,
                      "select OID, substring(CODIGO, 1, 3) + ' ' + substring(NOME, 1, 30) as NOME, TIPO "
                      "from CAIXABANCARIA_R where TIPO in (1, 2)"));
}

bool codtran(FilterLookup& lookup)
{
    return pick(lookup,
                {"Tranportadoras",
                 "SQLRESULT",
                 {{"codtran", "Código"}, {"nome", "Descrição"}},
                 "codtran",
                 After::StaysOpen,
                 true},
                query(lookup.ws, lookup.ws.nhEmpresa, "select * from TABTRANFAT order by CODTRAN"));
}

bool codrote(FilterLookup& lookup)
{
    // Reads over `nh`, as codlis does, whereas the carriers in codtran are read over `nhEmpresa`.
    return pick(
        lookup,
        {"Roteiros", "SQLRESULT", {{"codrote", "Código"}, {"descrot", "Descrição"}}, "codrote", After::StaysOpen, true},
        query(lookup.ws, lookup.ws.nh, "select * from TABROTECAD order by CODROTE"));
}

bool codlis(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    // Keeps the row of whatever cursor was selected before the search, and must live until pick
    // has returned. It is optional because there may be no selected cursor.
    std::optional<KeepRow> keepRow;
    if (Cursor* selected = ws.areas.selected())
        keepRow.emplace(*selected);
    Cursor lists = query(ws, ws.nh, "select * from LISTAPREST");
    // The code's order comes first, as its column does, and is the one in force.
    lists.addIndex("Codigo", {"CODIGO"});
    // The two indexes bear the names of the two shown columns that are marked true below, so
    // rename them together.
    lists.addIndex("Descr", {"DESCR"});
    lists.setOrder("Codigo");
    return pick(lookup,
                {"Lista de Preços",
                 "ListaPrAux",
                 {{"Codigo", "Código", true}, {"Descr", "Descrição", true}},
                 "codigo",
                 After::StaysOpen,
                 true},
                std::move(lists));
}

bool tipodedocumento(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    // A Documen that the report has open is searched again and stays open, whereas one read below
    // is closed after the search.
    if (ws.areas.isOpen("Documen"))
        return pick(lookup,
                    {"Tipos de Documento", "Documen", {{"Nome", "Tipo de Documento"}}, "nome", After::StaysOpen, true},
                    ws.areas["Documen"]);
    // These roots are looked up through DESCENDENCIA and give document types; the company roots
    // below are looked up through CLASSIFICACAO and give entries of PESSOA_R.
    const ValueList typeRoots{oid_tipo_che, oid_tipo_aut, oid_tipo_din, oid_tipo_dev};
    const ValueList companyRoots{oid_tipo_car, oid_tipo_fin};
    // With DOCUMENTO_AUX one table answers for all seven roots. Without it a union gathers the
    // same columns from three selects, whose question marks take typeRoots, companyRoots and
    // oid_compromisso in that order. The third select returns the direct parent as TIPO, not the
    // root. A type is listed only if the third character of CAMPOOBRIGATORIO is 1, a test that the
    // PESSOA_R select does not make.
    Cursor types = ws.server.gltemdocumentoaux
                       ? query(ws, ws.nhHv,
                               {"select OID, CID, TIPO, DOCUMEN as NOME from DOCUMENTO_AUX where TIPO in (?) and "
                                "substring(CAMPOOBRIGATORIO, 3, 1) = '1'",
                                ValueList{oid_tipo_che, oid_tipo_aut, oid_tipo_din, oid_tipo_dev, oid_tipo_car,
                                          oid_tipo_fin, oid_compromisso}})
                       : query(ws, ws.nhHv,
                               {"select t.OID, t.CID, d.RSUPER as TIPO, substring(t.NOME, 1, 30) as NOME "
                                "from TIPODEDOCUMENTO_R t join DESCENDENCIA d on d.RSUB = t.OID "
                                "where d.RSUPER in (?) and substring(t.CAMPOOBRIGATORIO, 3, 1) = '1' "
                                "union select p.OID, p.CID, c.RCATEGORIA as TIPO, substring(p.NOME, 1, 30) as NOME "
                                "from PESSOA_R p join CLASSIFICACAO c on c.RITEM = p.OID where c.RCATEGORIA in (?) "
                                "union select t.OID, t.CID, t.RSUPER as TIPO, substring(t.NOME, 1, 30) as NOME "
                                "from TIPODEDOCUMENTO_R t join DESCENDENCIA d on d.RSUB = t.OID "
                                "where d.RSUPER = ? and substring(t.CAMPOOBRIGATORIO, 3, 1) = '1'",
                                typeRoots, companyRoots, oid_compromisso});
    return pick(lookup, {"Tipos de Documento", "Documen", {{"Nome", "Tipo de Documento"}}, "nome", After::Closes, true},
                std::move(types));
}

/// The categories under a parent, by name.
Cursor categoriesUnder(Workstation& ws, Oid parent)
{
    // Takes only the direct children of the parent, as RSUPER is compared with it and DESCENDENCIA
    // is not asked. The name comes from ITEM, which shares its OID with CATEGORIA.
    return query(ws, ws.nhHv,
                 {"select i.NOME as Nome, i.OID from ITEM i join CATEGORIA c on c.OID = i.OID where c.RSUPER = ? "
                  "order by i.NOME",
                  parent});
}

bool tipopromocao(FilterLookup& lookup)
{
    // The name goes into the box. The list stays open under TipoPromo, where the OID of the chosen
    // row can still be read.
    return pick(lookup,
                {"Tipos de Promoção", "TipoPromo", {{"Nome", "Tipo de Promoção"}}, "nome", After::StaysOpen, true},
                categoriesUnder(lookup.ws, 21028));
}

bool tipoproduto(FilterLookup& lookup)
{
    return pick(lookup,
                {"Tipos de Produto", "TipoProduto", {{"Nome", "Tipo de Produto"}}, "nome", After::StaysOpen, true},
                categoriesUnder(lookup.ws, 21007));
}

bool areavend(FilterLookup& lookup)
{
    return pick(lookup, {"Área de Vendas", "curListaAreaV", {{"Descr", "Área de Vendas"}}, "descr", After::Closes},
                query(lookup.ws, lookup.ws.nhHv, "select DESCR from AREAVENCAD order by DESCR"));
}

bool cfop(FilterLookup& lookup)
{
    // The key decides between two lists: exactly "cfop" gives only the codes whose APURADIFE is S,
    // while a longer key such as "cfop2" gives them all, by description. The comparison counts on
    // the key being in lower case already.
    const Statement codes = lookup.key == "cfop"
                                ? Statement{"select CFO, DESCCFO from CADACFOCAD where APURADIFE = 'S'"}
                                : Statement{"select CFO, DESCCFO from CADACFOCAD order by DESCCFO"};
    return pick(lookup, {"CFOP", "tmpCFOP", {{"CFO", "CFOP"}, {"DescCFO", "Descrição"}}, "cfo", After::Closes},
                query(lookup.ws, lookup.ws.nhEmpresa, codes));
}

/// The rows of the report's carrier, when it keeps one.
Statement ofCarrier(const FilterLookup& lookup, const QString& select, const QString& order)
{
    // `select` and `order` become part of the statement's text, so they have to be fixed texts
    // from the callers; the carrier's code is passed as a parameter.
    Statement rows{select};
    // Tests whether the variable exists, not what it holds: a blank carrier still restricts the
    // rows.
    if (lookup.filter.hasVariable("gcCodTran"))
        rows += {" where CODTRAN = ?", lookup.filter.variable("gcCodTran")};
    // Has to come last, since a condition may not follow the order in SQL.
    rows += {" order by " + order};
    return rows;
}

bool transpmotorista(FilterLookup& lookup)
{
    // The name goes into the box, not the CGC or CPF shown beside it.
    return pick(
        lookup, {"Motorista", "CurResult", {{"cgc_cpf", "C.N.P.J/ CPF"}, {"nome", "Nome"}}, "nome", After::Closes},
        query(lookup.ws, lookup.ws.nhEmpresa, ofCarrier(lookup, "select CGC_CPF, NOME from TRANSPMOTORISTA", "NOME")));
}

bool transpveiculo(FilterLookup& lookup)
{
    return pick(lookup,
                {"Veículo", "CurResult", {{"placa", "Placa"}, {"descricao", "Descrição"}}, "placa", After::Closes},
                query(lookup.ws, lookup.ws.nhEmpresa,
                      ofCarrier(lookup, "select PLACA, DESCRICAO from TRANSPVEICULO", "PLACA")));
}

bool comprador(FilterLookup& lookup)
{
    return pick(lookup, {"Comprador", "Comprador", {{"Nome", "Comprador"}}, "codcomp", After::StaysOpen, true},
                query(lookup.ws, lookup.ws.nhEmpresa, "select CODCOMP, NOME from COMPRADCAD"));
}

bool condicaopagto(FilterLookup& lookup)
{
    return pick(lookup, {"Forma de Pagamento", "CurFormaPagto", {{"Nome", "Descrição"}}, "nome", After::Closes, true},
                query(lookup.ws, lookup.ws.nhHv, "select NOME from FORMADEPAGAR_R where OID <> 7 order by NOME"));
}

// Register tables and the caller's cursors.

/// Customers or suppliers by name in upper case: the report's own cursor of the list's alias when it has one open,
/// which gets its own orders back afterwards, or else the back office's view, read for the search only.
bool pickPerson(FilterLookup& lookup, const ListLookup& list, const QString& view, const QString& code,
                const QString& missing)
{
    Workstation& ws = lookup.ws;
    // The key is given twice, as an expression and as a function that computes it from a record.
    // The two must agree, so change them together.
    const IndexTag byName{"NOME", "UPPER(NOME)", [](const Record& row) { return Value{row.text("NOME").toUpper()}; }};
    if (Cursor* open = ws.areas.find(list.alias)) {
        const KeepSelection keep{ws.areas};
        // Both are taken before removeIndexes, which would lose them. The order is a number that
        // counts within this list of indexes.
        const std::vector<IndexTag> indexes = open->indexes();
        const int order = open->order();
        open->removeIndexes();
        open->addIndex(byName);
        ws.areas.select(list.alias);
        // Calls pickFrom and not pick, because the callers' lists are marked Closes and pick would
        // close the report's cursor.
        const bool chosen = pickFrom(lookup, list, *open);
        // Taken after the search, so the report's cursor ends on the row where the search left it
        // and not on the one it had before.
        const int row = open->rowNumber();
        open->removeIndexes();
        // The indexes go back in their old sequence, because setOrder picks one by its number: if
        // 2 was in force, the second must again be the same index. The row is set last, so that
        // none of these steps can move it.
        for (const IndexTag& index : indexes)
            open->addIndex(index);
        open->setOrder(order);
        open->goTo(row);
        return chosen;
    }
    Cursor rows = query(ws, ws.nhHv, {"select NOME, " + code + ", CGC, OID from " + view});
    // Tested before the rows reach the work areas, so after a failed query the warning is shown
    // and no alias is opened.
    if (rows.failed()) {
        aviso(ws, missing);
        return false;
    }
    rows.addIndex(byName);
    return pick(lookup, list, std::move(rows));
}

bool codclie(FilterLookup& lookup)
{
    return pickPerson(lookup,
                      {"Clientes",
                       "Cliente",
                       {{"Nome", "Nome", true}, {"CodClie", "Código"}, {"CGC", "CGC/CPF"}},
                       "codclie",
                       After::Closes},
                      "CLIENTECAD", "CODCLIE", "Arquivo de clientes não está disponível.");
}

bool codfor(FilterLookup& lookup)
{
    return pickPerson(lookup,
                      {"Fornecedores",
                       "Fornece",
                       {{"Nome", "Nome", true}, {"CodFor", "Código"}, {"CGC", "CGC/CPF"}},
                       "codfor",
                       After::Closes},
                      "FORNECECAD", "CODFOR", "Arquivo de fornecedores não está disponível.");
}

/// The product query fetches only what the user asks for; the code it returns goes into the box as it stands.
bool codpro(FilterLookup& lookup)
{
    const QString code = KorCsEst(lookup.ws);
    // A blank code means that nothing was chosen, and the box keeps its value.
    if (isBlank(code))
        return false;
    lookup.value() = code;
    return true;
}

bool tpo(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    // The form reads these columns by name, and contacontabilgerencial hands it the same ones, so
    // keep the aliases. The order by mask puts a parent before its children. This function leaves
    // TpoArvore open.
    Cursor& types = ws.areas.open(
        "TpoArvore", query(ws, ws.nhHv,
                           "select ACEITALANCAMENTO as AceitaLancamento, substring(HIERARQUIANUMERO, 1, 30) as Tpo, "
                           "HIERARQUIAMASCARA as HierarquiaMascara, NIVEL as Nivel, substring(NOME, 1, 30) as Nome, "
                           "0 as Atualizado, OID from TPO_R where OID <> 7 order by HIERARQUIAMASCARA"));
    const QString mask = tformtreeview{ws, types, "TPO"}.pick();
    if (mask.isEmpty())
        return false;
    // The tree returns the mask with its dots and the box takes it without them: "1.02.003"
    // becomes "102003". contacontabilgerencial keeps the dots.
    lookup.value() = QString{mask}.remove('.');
    ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    return true;
}

/// A register table of the company: the report's own cursor of the list's alias when it has one open, which stays
/// open as it is, or else the table read for the search only, in the order of its code.
bool pickRegister(FilterLookup& lookup, const ListLookup& list, const QString& table)
{
    Workstation& ws = lookup.ws;
    // The list's After does not count on this path, since the cursor belongs to the report.
    if (Cursor* open = ws.areas.find(list.alias)) {
        const KeepSelection keep{ws.areas};
        ws.areas.select(list.alias);
        return pickFrom(lookup, list, *open);
    }
    return pick(lookup, list, query(ws, ws.nhEmpresa, table));
}

bool clasprod(FilterLookup& lookup)
{
    return pickRegister(lookup,
                        {"Classe dos Produtos",
                         "Classif",
                         {{"ClasProd", "Classe"}, {"Descr", "Descrição"}},
                         "clasprod",
                         After::Closes,
                         true},
                        "select CLASPROD, DESCR from CLASSIFCAD order by CLASPROD");
}

bool filial(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    // An outer guard beside the one in pick, because FiliaisBusca is still read and closed after
    // pick has returned.
    const KeepSelection keep{ws.areas};
    // A Cursor of its own and not a reference as in estado, so the filter is set on this object
    // and not on the one that legacyTable returned.
    Cursor branches = legacyTable(ws, "Filiais.cad");
    const QString company = ws.company.mEmprAtiv;
    // The company is captured by value because the filter travels with the cursor into the work
    // areas and is called there later.
    branches.setFilter([company](const Record& row) { return row.trimmed("CODEMPRESA") == company; });
    branches.goTop();
    // The list has no After::Closes, because the OID of the chosen branch is read from it below.
    const bool chosen =
        pick(lookup, {"Filiais", "FiliaisBusca", {{"Filial", "Código"}, {"Nome", "Nome"}}, "filial"}, branches);
    // Only the fixed-asset module keeps the branch's OID, and only for a report that has the
    // variable. A cancelled search sets it to oid::none, which reportBranches takes as no branch
    // chosen, so an earlier choice does not linger.
    if (ws.program.sistema == "atf" && lookup.filter.hasVariable("pnOIDFilial"))
        lookup.filter.variables["pnOIDFilial"] = chosen ? ws.areas["FiliaisBusca"].integer("OID") : oid::none;
    ws.areas.close("FiliaisBusca");
    return chosen;
}

bool estado(FilterLookup& lookup)
{
    Cursor& states = legacyTable(lookup.ws, "Estados.cad");
    // A table that could not be opened ends the lookup without a message, unlike in pickPerson.
    if (states.failed())
        return false;
    return pick(lookup, {"Estados", "EstadosBusca", {{"Sigla", "Sigla"}, {"Nome", "Nome"}}, "sigla", After::Closes},
                states);
}

bool status(FilterLookup& lookup)
{
    return pickRegister(lookup,
                        {"Status dos Produtos",
                         "statpro",
                         {{"Codigo", "Código"}, {"Descricao", "Descrição"}},
                         "codigo",
                         After::Closes,
                         true},
                        "select CODIGO, DESCRICAO from STATPROCAD order by CODIGO");
}

/// The report's own orders, by code or by description.
bool reportOrder(FilterLookup& lookup, const QString& valueColumn)
{
    Workstation& ws = lookup.ws;
    Cursor* orders = ws.areas.find("ordemrel");
    // Without an open ordemrel there is nothing to choose from, and the lookup ends without a
    // message.
    if (!orders)
        return false;
    const KeepSelection keep{ws.areas};
    const PlainSearch plain{ws, true};
    if (!Procura(ws, *orders, "Ordem do Relatório", {{"Descricao", "Ordem do Relatório"}}))
        return false;
    // The cursor stays open on the chosen row, so the report can read the rest of the order from
    // it.
    lookup.value() = orders->current()[valueColumn];
    ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    return true;
}

bool ordemrelatorio(FilterLookup& lookup)
{
    return reportOrder(lookup, "codigo");
}

bool ordemrel(FilterLookup& lookup)
{
    // Stores the description where ordemrelatorio stores the code. "ordemrel" also begins the key
    // "ordemrelatorio", so the catalogue has to try the longer key first.
    return reportOrder(lookup, "descricao");
}

// The fixed-asset module's lists.

bool assetCategory(FilterLookup& lookup, AssetCategory tree)
{
    const NamedCategory chosen = NomesCategoriaATF(lookup.ws, tree);
    // An oid of 0 means that no category was chosen, and the box is left alone.
    if (chosen.oid == 0)
        return false;
    lookup.value() = chosen.name;
    return true;
}

bool localfisico(FilterLookup& lookup)
{
    return assetCategory(lookup, AssetCategory::PhysicalLocation);
}

bool propriedades(FilterLookup& lookup)
{
    return assetCategory(lookup, AssetCategory::Property);
}

bool tipodebem(FilterLookup& lookup)
{
    return assetCategory(lookup, AssetCategory::AssetType);
}

// Charts of accounts for the fixed-asset reports.

enum class ChartKind { Accounting, Management };

struct ChartSettings {
    QString alias;
    QString title;
    QString column;
    // The first line of the warning that branchCharts gives when it finds no chart.
    QString none;
    // The second line of that warning.
    QString unset;
};

ChartSettings settingsOf(ChartKind kind)
{
    if (kind == ChartKind::Accounting)
        return {"curTmpPlanoContabil", "Plano de Contas Contábil", "Plano Contábil",
                "Não há Plano(s) Contábil(eis) disponível(eis).",
                "Filial(ais) não possui(em) Plano(s) Contábil(eis) parametrizado(s)."};
    return {"curTmpPlanoGerencial", "Plano de Contas Gerencial", "Plano Gerencial",
            "Não há Plano(s) Gerencial(ais) disponível(eis).",
            "Filial(ais) não possui(em) Plano(s) Gerencial(ais) parametrizado(s)."};
}

/// The branches of the report: the one chosen in the filter, else those that the user may use.
QStringList reportBranches(const FilterLookup& lookup)
{
    // The variable counts only when it is above oid::none. Otherwise the user's list is split at
    // its commas: "3,8" gives the two branches 3 and 8, and empty parts are dropped.
    if (const Value chosen = lookup.filter.variable("pnOIDFilial"); !chosen.isNull() && chosen.integer() > oid::none)
        return {QString::number(chosen.integer())};
    return lookup.ws.user.m_sConjuntoFilialAutorizada.split(',', Qt::SkipEmptyParts);
}

/// The charts of that kind that the report's branches use, each once. Empty after the warning when there is none.
std::optional<ValueList> branchCharts(FilterLookup& lookup, ChartKind kind)
{
    Workstation& ws = lookup.ws;
    const QStringList listed = reportBranches(lookup);
    Cursor& all = legacyTable(ws, "Filiais.cad");
    if (all.failed()) {
        aviso(ws, "Arquivo de Filiais não foi aberto.");
        return std::nullopt;
    }
    const std::optional<tdefinicoesatf>& definitions = DefinicoesAtF(ws);
    // Stands in when the module has no definitions, so that this case finds no chart and ends in
    // the same warning as branches without one. As all three choices below are const lvalues,
    // `charts` refers to the map itself and nothing is copied.
    static const std::map<QString, Oid> none;
    const std::map<QString, Oid>& charts = !definitions                    ? none
                                           : kind == ChartKind::Accounting ? definitions->nOIDPlanoCtbFilial
                                                                           : definitions->nOIDPlanoGerFilial;
    int counted = 0;
    QStringList found;
    for (const Row& branch : all) {
        // A branch counts only if it belongs to the active company, is among the report's branches
        // by OID and has a code.
        if (branch.trimmed("CODEMPRESA") != ws.company.mEmprAtiv ||
            !listed.contains(QString::number(branch.integer("OID"))) || branch.trimmed("FILIAL").isEmpty())
            continue;
        ++counted;
        // The code is filled with zeros to the width of its untrimmed text, so the keys of the map
        // must have that form.
        const auto chart = charts.find(StrZero(branch.text("FILIAL"), static_cast<int>(branch.text("FILIAL").size())));
        // Two branches that share a chart add its OID once, and a branch without a chart adds
        // nothing.
        if (chart != charts.end() && !found.contains(QString::number(chart->second)))
            found << QString::number(chart->second);
    }
    if (counted == 0 || found.isEmpty()) {
        const ChartSettings settings = settingsOf(kind);
        aviso(ws, settings.none + '\r' + settings.unset);
        return std::nullopt;
    }
    // Holds at least one OID here, so the "in (?)" that chart builds from it is never empty.
    return ValueList{found};
}

bool chart(FilterLookup& lookup, ChartKind kind)
{
    Workstation& ws = lookup.ws;
    const KeepSelection keep{ws.areas};
    const ChartSettings settings = settingsOf(kind);
    // Begins with a condition of its own, so that the parts added below can each start with "and".
    Statement charts{"select rtrim(p.NOME) as Nome from PLANODECONTAS_R p where p.OID <> 7"};
    // A management chart is one classified in category 2085 or 1915. The accounting list has no
    // such test.
    if (kind == ChartKind::Management)
        charts +=
            " and exists (select c.OID from CLASSIFICACAO c where c.RITEM = p.OID and c.RCATEGORIA in (2085, 1915))";
    // Other modules offer the charts without regard to the branches.
    if (ws.program.sistema == "atf") {
        const std::optional<ValueList> oids = branchCharts(lookup, kind);
        // branchCharts has already told the user why, so there is no second message.
        if (!oids)
            return false;
        charts += {" and p.OID in (?)", *oids};
    }
    charts += " order by p.NOME";
    Cursor& names = ws.areas.open(settings.alias, query(ws, ws.nhHv, charts));
    const bool chosen = Procura(ws, names, settings.title, {{"Nome", settings.column}});
    if (chosen) {
        // This name is all that the box keeps. contacontabilgerencial finds a chart again by such
        // a name, not by its OID.
        lookup.value() = names.trimmed("Nome");
        ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    }
    // `names` refers into this work area, so the value has to be taken before this line.
    ws.areas.close(settings.alias);
    return chosen;
}

bool planocontabil(FilterLookup& lookup)
{
    return chart(lookup, ChartKind::Accounting);
}

bool planogerencial(FilterLookup& lookup)
{
    return chart(lookup, ChartKind::Management);
}

/// The fixed-asset kinds that a field name asks for after "ATF": "contacontabilgerencialATF1,2" gives 1 and 2.
std::vector<int> assetKindsOf(const QString& fieldName)
{
    // The comparison heeds upper and lower case, so the function needs the field name as the
    // report wrote it and not the lowered key. Without "ATF" the result is empty, which the caller
    // takes as no restriction by kind.
    const qsizetype at = fieldName.indexOf("ATF");
    if (at < 0)
        return {};
    // A name that ends in "ATF" asks for all four kinds.
    const QString listed = fieldName.mid(at + 3).isEmpty() ? "1,2,3,4" : fieldName.mid(at + 3);
    std::vector<int> kinds;
    // Blanks around a number do no harm. A part that is not a number becomes 0, as toInt returns
    // that on failure.
    for (const QString& kind : listed.split(',', Qt::SkipEmptyParts))
        kinds.push_back(kind.trimmed().toInt());
    return kinds;
}

bool contacontabilgerencial(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    const KeepSelection keep{ws.areas};
    const FilterRow& row = lookup.filter.row(lookup.row);
    // Taken from the row and not from lookup.key, because the tests for "F" and "ATF" need the
    // capitals that the key has lost. Without a pCampo the first word of the row's label serves.
    const QString fieldName = row.pCampo.isEmpty() ? row.pNomCampo.section(' ', 0, 0) : row.pCampo;
    // "contacontabilgerencial" has 22 letters, so position 22 is the first one after it. An F
    // there means that the chart stands two rows above, otherwise it is the row just above: for
    // row 5, "contacontabilgerencialF" reads row 3 and "contacontabilgerencialATF1" reads row 4.
    const int chartRow = lookup.row - (fieldName.mid(22, 1) == "F" ? 2 : 1);
    // The range is tested first, so that an account row at the very top never asks the filter for
    // a row below 1.
    if (chartRow < 1 || lookup.filter.row(chartRow).pValor.text().trimmed().isEmpty()) {
        aviso(ws, "Escolha primeiro o Plano antes de escolher a " + row.pNomCampo + ".");
        return false;
    }
    // Raised to upper case to match the upper(NOME) in the query, so a name typed in another case
    // still finds its chart.
    const QString chartName = lookup.filter.row(chartRow).pValor.text().trimmed().toUpper();
    const Cursor found = query(ws, ws.nhHv, {"select OID from PLANODECONTAS_R where upper(NOME) = ?", chartName});
    const std::vector<int> kinds = assetKindsOf(fieldName);
    // A name that no chart has lists nothing, not the accounts that belong to no chart.
    Cursor accounts{Columns{Column::text("HierarquiaMascara", 40), Column::number("Nivel", 5), Column::text("Nome", 30),
                            Column::number("Atualizado", 1), Column::integer("OID")}};
    // Without kinds every account of the chart is listed; with kinds assetAccountsTree gets them
    // along with the chart's OID. If no chart was found, neither branch runs and the tree opens
    // empty.
    if (!found.isEmpty() && kinds.empty())
        accounts = query(ws, ws.nhHv,
                         {"select HIERARQUIAMASCARA as HierarquiaMascara, NIVEL as Nivel, substring(NOME, 1, 30) as "
                          "Nome, 0 as Atualizado, OID from CONTACONTABIL_R where RPLANODECONTAS = ? order by "
                          "HIERARQUIAMASCARA",
                          found.integer("OID")});
    else if (!found.isEmpty())
        accounts = assetAccountsTree(ws, found.integer("OID"), kinds);
    Cursor& tree = ws.areas.open("curTmpContasPlano", std::move(accounts));
    const QString mask = tformtreeview{ws, tree, row.pNomCampo}.pick().trimmed();
    // Closed before the mask is tested, so that a cancelled choice does not leave the alias open
    // either.
    ws.areas.close("curTmpContasPlano");
    if (mask.isEmpty())
        return false;
    lookup.value() = mask;
    ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    return true;
}

bool moedaatf(FilterLookup& lookup)
{
    Workstation& ws = lookup.ws;
    const KeepSelection keep{ws.areas};
    // The key may end in the number of the first currency to offer: "moedaatf2" starts at 2, while
    // "moedaatf" and "moedaatf0" start at 1. The test for an empty key is needed because back()
    // requires at least one character.
    const QChar last = lookup.key.isEmpty() ? QChar{} : lookup.key.back();
    const int first = last.isDigit() && last != '0' ? last.digitValue() : 1;
    const std::optional<tdefinicoesatf>& definitions = DefinicoesAtF(ws);
    // The order of the tests matters: the number is checked against the count and the definitions
    // for presence before at() is reached. If the first currency asked for has no name, the user
    // is warned and no list opens.
    if (first > assetCurrencyCount || !definitions || definitions->currencies.at(first - 1).cNomeMoedaAtF.isEmpty()) {
        aviso(ws, "Não há moedas a serem exibidas.");
        return false;
    }
    Cursor names{Columns{Column::text("moeda", 30)}};
    for (int number = first; number <= assetCurrencyCount; ++number) {
        const QString name = definitions->currencies.at(number - 1).cNomeMoedaAtF;
        // The list ends at the first currency without a name, so one that is named after such a
        // gap is not offered. Numbers start at 1 and the array at 0.
        if (name.isEmpty())
            break;
        names.append({{"moeda", name}});
    }
    names.goTop();
    Cursor& open = ws.areas.open("curTmpMoedasAtF", std::move(names));
    const bool chosen = Procura(ws, open, "Moeda - Ativo Fixo", {{"Moeda", "Moeda"}});
    if (chosen) {
        // Trimmed because the value comes from a text column 30 wide.
        lookup.value() = open.trimmed("moeda");
        ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    }
    ws.areas.close("curTmpMoedasAtF");
    return chosen;
}

// One entry of the catalogue. Its key must be in lower case, as it is compared with a lowered key,
// and must stand before any shorter key that begins it, or the shorter one would win.
struct KeyedLookup {
    const char* key;
    bool (*open)(FilterLookup&);
};

/// Tried in this order; the first key that begins the row's key runs.
const KeyedLookup catalogue[] = {
    {"servicoprestado", servicoprestado},
    {"campolavra", campolavra},
    {"codclie", codclie},
    {"clienteb", codclie},
    {"codfor", codfor},
    {"forneceb", codfor},
    {"codpro", codpro},
    {"tpo", tpo},
    {"clasprod", clasprod},
    {"filial", filial},
    {"deposito", deposito},
    {"codvend", codvend},
    {"tipcobr", tipcobr},
    {"codban", codban},
    {"estado", estado},
    {"localporta", localporta},
    {"status", status},
    {"codtran", codtran},
    {"codrote", codrote},
    {"pedidositduplicata", pedidositduplicata},
    {"situacaopedido", situacaopedido},
    {"situacaoitempedcompra", situacaoitempedcompra},
    {"codlis", codlis},
    {"tipodedocumento", tipodedocumento},
    {"tipopromocao", tipopromocao},
    {"tipoproduto", tipoproduto},
    {"situacaomontagem", situacaomontagem},
    {"situacaodevolucao", situacaodevolucao},
    {"areavend", areavend},
    {"cfop", cfop},
    {"localfisico", localfisico},
    {"propriedades", propriedades},
    {"tipodebem", tipodebem},
    {"planocontabil", planocontabil},
    {"planogerencial", planogerencial},
    {"contacontabilgerencial", contacontabilgerencial},
    {"moedaatf", moedaatf},
    {"metodoselecao", metodoselecao},
    {"sugestaocompras", sugestaocompras},
    {"transpmotorista", transpmotorista},
    {"transpveiculo", transpveiculo},
    {"destino", destino},
    {"ordemrelatorio", ordemrelatorio},
    {"ordemrel", ordemrel},
    {"comprador", comprador},
    {"condicaopagto", condicaopagto},
};

/// The currency row takes its list after these, whatever its key.
constexpr int beforeCurrency = 2;

} // namespace

// The field name decides when there is one; otherwise the first word of the label does, so "Filial
// inicial" gives "filial". A label of a single word gives an empty key, which no entry of the
// catalogue matches.
QString lookupKeyOf(const FilterRow& row)
{
    if (!row.pCampo.isEmpty())
        return row.pCampo.toLower();
    const qsizetype blank = row.pNomCampo.indexOf(' ');
    return blank < 0 ? QString{} : row.pNomCampo.left(blank).toLower();
}

bool runFilterLookup(FilterLookup lookup)
{
    // `lookup` is the function's own copy, so the caller's key is not changed. Functions that read
    // a suffix, such as cfop and moedaatf, rely on the lower case.
    lookup.key = lookup.key.toLower();
    for (int entry = 0; entry < std::ssize(catalogue); ++entry) {
        // Entries 0 and 1 may still claim a currency row by its key. At entry 2 the currency list
        // takes over, so a currency row whose key is "filial" gets the currencies. An entry added
        // or removed at the top of the catalogue shifts this point, and beforeCurrency has to
        // follow.
        if (entry == beforeCurrency && lookup.isCurrencyRow)
            return currency(lookup);
        // A prefix is enough, so a report can number its rows: "codvend2" opens the same list as
        // "codvend". The first match ends the search even if the user then cancels.
        if (lookup.key.startsWith(catalogue[entry].key))
            return catalogue[entry].open(lookup);
    }
    // No list belongs to this key. The caller gets the same answer as after a cancelled search and
    // cannot tell the two apart by it.
    return false;
}

} // namespace korvel
