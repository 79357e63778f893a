// Each lookup on a host form, played by keys: a known entry, an unknown one, F3 and Esc.

#include "comum/front_store_containers.h"
#include "datalayer/sql/legacy_tables.h"
#include "lookups/accounts/account_lookups.h"
#include "lookups/lookup_test.h"
#include "lookups/notes/note_boxes.h"
#include "lookups/operations/operation_lookups.h"
#include "lookups/payment/payment_lookups.h"
#include "lookups/persons/seller_lookups.h"
#include "lookups/places/place_lookups.h"
#include "lookups/products/product_lookups.h"
#include "lookups/sales/sales_lookups.h"

namespace korvel::test {
namespace {

// One row of the table: a factory, the keys to play and what must come of them. Fields that a row
// leaves out steer the test: an empty unknown skips the refusal, an empty miss queues no message,
// and a null search skips F3. ttipopedido has the unknown 9 and no miss, so there the focus alone
// shows the refusal. Designated initializers must follow the order of declaration, so moving a
// field here breaks the rows that name it.
struct LookupCase {
    // Also becomes the end of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // The table is built before a fixture exists, so a row can hold only the recipe. The test
    // calls it with its own workstation, after opening the files.
    std::function<std::unique_ptr<Container>(Workstation&)> make;
    /// The label before the input.
    QString caption;
    /// What the lookup keeps, as text.
    std::function<QString(Container&)> kept;

    /// The keys typed. A box that fills up passes the focus on by itself; a combo does not.
    QString known;
    /// What some label or box of the form shows then.
    QString shown;
    // Compared exactly, so padding counts: tcodtran is given 2 and must keep 002, and tnumped is
    // given 123A and must keep 123.
    QString keptForKnown;

    /// None for a list, which takes no other text.
    QString unknown;
    /// Empty for a silent refusal.
    QString miss;

    /// Played after F3 on the emptied input; none when F3 opens nothing.
    std::function<void(FormDriver&)> search;
    // Read only when search is set. It names the row that the search picks, which need not be the
    // known entry: tpromocao goes from 51017 to 51016.
    QString keptAfterSearch;

    /// Where the known entry sends the focus.
    QString next = "Outro:";
    /// What the host opens before it makes the lookup.
    QStringList files;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LookupCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const LookupCase& lookupCase, std::ostream* out)
{
    *out << lookupCase.name;
}

// Turns a lookup type and its further constructor arguments into the factory of a row. The type is
// named by the row and the arguments are deduced: make<tfamilia>(Oid{50201}) gives a function that
// builds a tfamilia from the workstation and that Oid.
template<class Lookup, class... Arguments>
auto make(Arguments... arguments)
{
    // The arguments are copied into the closure, because it is called when make has long returned.
    // They are not moved out on the call, so one factory can build several lookups.
    return [=](Workstation& ws) -> std::unique_ptr<Container> { return std::make_unique<Lookup>(ws, arguments...); };
}

/// A combo of the front store's, which is the control itself, in a container of its own.
template<class Combo, class... Arguments>
auto makeCombo(QString caption, Arguments... arguments)
{
    // Owns the combo as a member, so that it lives exactly as long as the container which the test
    // holds. Each pair of combo and argument types gets a Host of its own, and the name is unknown
    // outside this function.
    struct Host : Container {
        Host(Workstation& ws, const QString& caption, Arguments... arguments) : Container{ws}, combo{ws, arguments...}
        {
            // Done in the body because the combo must be constructed before it can be laid out.
            // The caption put before it is what the row gives again as its caption, by which the
            // test finds the focus.
            arrange(*this, horizontal({caption, combo}));
        }
        // The only field of the host; keptInComboOfItsOwn relies on that when it reads the first
        // one.
        Combo combo;
    };
    // The caption is captured by value along with the arguments, since the row's literal has
    // become a parameter that ends with makeCombo.
    return [=](Workstation& ws) -> std::unique_ptr<Container> {
        return std::make_unique<Host>(ws, caption, arguments...);
    };
}

/// A text, or a number written out.
QString textOf(const Value& value)
{
    // The rows expect text, so a number 40124 has to come out as "40124" to compare equal. A value
    // of any other type is read as text.
    return value.type() == Value::Type::Number ? value.number().toString() : value.text();
}

/// The value of a field of the lookup, which the host's variable gets.
template<class Lookup, class Input>
auto keptIn(Input Lookup::*input)
{
    // Only the member pointer is stored; the object arrives with each call, as it does not exist
    // yet when the table is built. The cast is unchecked, so kept and make of one row must name
    // the same lookup. The inner parentheses are needed because .* binds more loosely than a call.
    return [input](Container& lookup) { return textOf((static_cast<Lookup&>(lookup).*input).value()); };
}

// For lookups that hold the reference in the container itself. No argument tells the type, so the
// row has to spell it out, as in keptOid<tpais>().
template<class Lookup>
auto keptOid()
{
    return [](Container& lookup) { return QString::number(static_cast<Lookup&>(lookup).oid); };
}

// For lookups whose reference sits in the input and not in the container: tcidade is read through
// txtCidade.oid, where tpais has an oid of its own. The member pointer tells the lookup type, so a
// row need not name it.
template<class Lookup, class Input>
auto keptOidOf(Input Lookup::*input)
{
    return [input](Container& lookup) { return QString::number((static_cast<Lookup&>(lookup).*input).oid); };
}

// The Host of makeCombo cannot be named in a row, so no member pointer can reach its combo. This
// goes through the fields of the container instead.
auto keptInComboOfItsOwn()
{
    // Taking the front needs at least one field, so this suits only containers that are known to
    // have one.
    return [](Container& host) { return textOf(fieldsOf(host).front()->value()); };
}

// Reads the customer from the component that the workstation shares, not from the lookup: after
// 429.583.167-00 is typed into cnt_cpf_cnpj_clie, cCodClie there must be 50107.
auto keptCustomer()
{
    return [](Container& lookup) { return QString::number(lookup.ws.component<FrontStoreCustomer>().cCodClie); };
}

/// Opens the search, and picks the first row.
auto pickFirst(const QString& title)
{
    // The title is copied, because the steps are queued only when the test calls this function.
    // Rows count from zero.
    return [title](FormDriver& user) { user.expectForm(title).doubleClickCell(0); };
}

// Called once to instantiate the suite, before the tests run, so a row must not touch a
// workstation or a store while it is being built. A new lookup needs only a row here; the test
// body reads everything else from it.
std::vector<LookupCase> cases()
{
    // The Tab in known confirms the entry. testados and tcodmensagemipi go without, as their two
    // characters fill the box and another Tab would carry the focus past Outro:. Where a lookup
    // has two inputs, known fills both and unknown only the last: tplanosecontas takes Plano, then
    // 1.1.01, and after stepping back just 9.9. The same holds for tlocalidade with SP and
    // Campinas. In cnt_clientes_dados a field of the container itself comes next, so that row sets
    // next to Nome:.
    return {
        // Operation types and natures
        {.name = "ttpo",
         .make = make<ttpo>(),
         .caption = "TPO:",
         .kept = keptIn(&ttpo::cboTPO),
         .known = "202\t",
         .shown = "Venda a prazo",
         .keptForKnown = "202",
         .unknown = "2\t",
         .miss = "Código de TPO inválido!",
         .search = [](FormDriver& user) { user.click("Vendas").click("Venda à vista").click("OK"); },
         .keptAfterSearch = "201"},
        {.name = "tcfo",
         .make = make<tcfo>(),
         .caption = "CFOP:",
         .kept = keptIn(&tcfo::cboCFO),
         .known = "1202\t",
         .shown = "Devolução de venda",
         .keptForKnown = "1202",
         .unknown = "120\t",
         .miss = "Código de CFO inválido!"},
        {.name = "tcodtran",
         .make = make<tcodtran>(),
         .caption = "Código Transportadora:",
         .kept = keptIn(&tcodtran::cboCodTran),
         .known = "2\t",
         .shown = "Expresso Andorinha Azul Ltda",
         .keptForKnown = "002",
         .unknown = "9\t",
         .miss = "Código de Transportadora inválido!",
         .files = {"tabtran.fat"}},
        {.name = "tcodmetra",
         .make = make<tcodmetra>(),
         .caption = "Meio de Transporte:",
         .kept = keptIn(&tcodmetra::cboCodMetr),
         .known = "3\t",
         .shown = "Fluvial",
         .keptForKnown = "03",
         .unknown = "9\t",
         .miss = "Código de Meios de Transporte inválido!",
         .files = {"tabmetr.cad"}},
        {.name = "tnatoper",
         .make = make<tnatoper>(),
         .caption = "Natureza de Operação:",
         .kept = keptOid<tnatoper>(),
         .known = "Dev\t",
         .shown = "Devolução",
         .keptForKnown = "40124",
         .unknown = "Nada\t",
         .miss = "Natureza de Operação inválida."},

        // Sales
        {.name = "ttipopedido",
         .make = make<ttipopedido>(),
         .caption = "Tipo de Pedido:",
         .kept = keptIn(&ttipopedido::cmbTipoPed),
         .known = "002\t",
         .shown = "Encomenda",
         .keptForKnown = "002",
         .unknown = "9\t"},
        {.name = "tareavendas",
         .make = make<tareavendas>(true),
         .caption = "Área de Vendas:",
         .kept = keptOid<tareavendas>(),
         .known = "A\t",
         .shown = "Atacado",
         .keptForKnown = "2"},
        {.name = "ttipopromocao",
         .make = make<ttipopromocao>(QString{"tipo_de_promocao"}),
         .caption = "Tipo de Promoção",
         .kept = keptOid<ttipopromocao>(),
         .known = "Q\t",
         .shown = "Queima de estoque",
         .keptForKnown = "21044"},
        {.name = "ttipoorcamento",
         .make = make<ttipoorcamento>(),
         .caption = "Tipo de Orçamento:",
         .kept = keptOid<ttipoorcamento>(),
         .known = "O\t",
         .shown = "Obra",
         .keptForKnown = "40132"},
        {.name = "tdisponibilidade",
         .make = make<tdisponibilidade>(),
         .caption = "Disponibilidade:",
         .kept = keptOid<tdisponibilidade>(),
         .known = "S\t",
         .shown = "Sob encomenda",
         .keptForKnown = "40135"},
        {.name = "ttipoalteracaopedido",
         .make = make<ttipoalteracaopedido>(),
         .caption = "Tipo de Alteração:",
         .kept = keptOid<ttipoalteracaopedido>(),
         .known = "M\t",
         .shown = "Mudança de entrega",
         .keptForKnown = "40137"},
        {.name = "tplanodepagamento",
         .make = make<tplanodepagamento>(),
         .caption = "Plano de Pagamento:",
         .kept = keptOidOf(&tplanodepagamento::txtplano),
         .known = "Carnê Jatobá\t",
         .shown = "Carnê Jatobá",
         .keptForKnown = "50511",
         .unknown = "Carnê\t",
         .miss = "Plano de Pagamento inexistente!",
         .search = pickFirst("Planos de Pagamento"),
         .keptAfterSearch = "50511"},
        {.name = "tpromocao",
         .make = make<tpromocao>(),
         .caption = "Promoção:",
         .kept = keptOidOf(&tpromocao::txtpromocao),
         .known = "Semana do pedreiro\t",
         .shown = "Semana do pedreiro",
         .keptForKnown = "51017",
         .unknown = "Semana\t",
         .miss = "Promoção inexistente!",
         .search = pickFirst("Promoções"),
         .keptAfterSearch = "51016"},

        // Payment terms and documents
        {.name = "tcondpag",
         .make = [](Workstation& ws) -> std::unique_ptr<Container> {
             // make would not do here, since a property of the inner box has to be set between
             // construction and handing the lookup over.
             auto condition = std::make_unique<tcondpag>(ws);
             condition->txtCondPag.nomeinterno = "FORMADEPAGAR";
             // The declared return type converts the pointer to one to Container, which every
             // factory has to return.
             return condition;
         },
         .caption = "Cond.Pgto:",
         .kept = keptOidOf(&tcondpag::txtCondPag),
         .known = "30\t",
         .shown = "30 dias",
         .keptForKnown = "50503",
         .unknown = "Nada\t",
         .miss = "Descrição não foi encontrada!",
         .search = pickFirst("Procurar"),
         .keptAfterSearch = "50503"},
        {.name = "tcondpagfl",
         .make = make<tcondpagfl>(),
         .caption = "Condição de Pagamento:",
         .kept = keptOid<tcondpagfl>(),
         .known = "entr\t",
         .shown = "Entrada + 30/60 dias",
         .keptForKnown = "50504",
         .unknown = "Nada\t",
         .miss = "Condição de pagamento não cadastrada."},
        {.name = "ttipodoc",
         .make = make<ttipodoc>(DocumentKinds{}),
         .caption = "Tipo de Documento:",
         .kept = keptOid<ttipodoc>(),
         .known = "Carn\t",
         .shown = "Carnê",
         .keptForKnown = "21519",
         .unknown = "Nada\t",
         .miss = "Tipo de Documento inválido!"},

        // Places
        {.name = "tlocalidade",
         .make = make<tlocalidade>(),
         .caption = "Cidade:",
         .kept = keptOidOf(&tlocalidade::cboCidade),
         .known = "SP\tCampinas\t",
         .shown = "Campinas",
         .keptForKnown = "50804",
         .unknown = "Xyz\t",
         .miss = "Cidade não cadastrada!\rDeseja incluí-la?"},
        {.name = "testados",
         .make = make<testados>(),
         .caption = "Estado:",
         .kept = keptIn(&testados::txtEstado),
         .known = "sp",
         .shown = "São Paulo",
         .keptForKnown = "SP",
         .unknown = "xx",
         .miss = "Estado Não Cadastrado!",
         .search = pickFirst("Estados"),
         .keptAfterSearch = "AC"},
        {.name = "tpais",
         .make = make<tpais>(),
         .caption = "País:",
         .kept = keptOid<tpais>(),
         .known = "B\t",
         .shown = "Brasil",
         .keptForKnown = "41000"},
        {.name = "tcidade",
         .make = make<tcidade>(),
         .caption = "Cidade:",
         .kept = keptOidOf(&tcidade::txtCidade),
         .known = "Camp\t",
         .shown = "Campinas",
         .keptForKnown = "50804",
         .unknown = "Xyz\t",
         .miss = "Descrição não foi encontrada!"},

        // Products and categories
        {.name = "tproduto",
         .make = make<tproduto>(false),
         .caption = "Produto:",
         .kept = keptIn(&tproduto::TxtCodPro),
         .known = "11\t",
         .shown = "Argamassa colante AC-I 20 kg",
         .keptForKnown = "00011",
         .unknown = "999\t",
         .miss = "Código de Produto inválido.",
         .search = pickFirst("Cadastro de Produtos"),
         .keptAfterSearch = "00021"},
        {.name = "tclasse",
         .make = make<tclasse>(ClassKinds::Both),
         .caption = "Classe:",
         .kept = keptIn(&tclasse::txtClasse),
         .known = "010102\t",
         .shown = "Argamassas e rejuntes",
         .keptForKnown = "010102",
         .unknown = "99\t",
         .miss = "Classe inválida.",
         .search = [](FormDriver& user) { user.click("Material básico").click("Estrutura").click("OK"); },
         .keptAfterSearch = "0102"},
        {.name = "tfamilia",
         .make = make<tfamilia>(Oid{50201}),
         .caption = "Família:",
         .kept = keptOid<tfamilia>(),
         .known = "P\t",
         .shown = "Porcelanatos",
         .keptForKnown = "40140"},
        {.name = "tlinha",
         .make = make<tlinha>(Oid{50201}),
         .caption = "Linha:",
         .kept = keptOid<tlinha>(),
         .known = "L\t",
         .shown = "Linha Mármore",
         .keptForKnown = "40141"},
        {.name = "tmedida",
         .make = make<tmedida>(Oid{50201}),
         .caption = "Medida:",
         .kept = keptOid<tmedida>(),
         .known = "6\t",
         .shown = "60 x 60",
         .keptForKnown = "40142"},
        {.name = "tbitola",
         .make = make<tbitola>(QString{"00011"}),
         .caption = "Bitola:",
         .kept = keptOid<tbitola>(),
         .known = "1\t",
         .shown = "10 mm",
         .keptForKnown = "40143"},
        {.name = "ttonalidade",
         .make = make<ttonalidade>(QString{"00011"}),
         .caption = "Tonalidade:",
         .kept = keptOid<ttonalidade>(),
         .known = "B\t",
         .shown = "Bege",
         .keptForKnown = "40144"},
        {.name = "tcategoria",
         .make = makeCombo<tcategoria>("Categoria:", Oid{19267}, true),
         .caption = "Categoria:",
         .kept = keptInComboOfItsOwn(),
         .known = "D\t",
         .shown = "Devolução",
         .keptForKnown = "40124"},
        {.name = "tcategoriasub",
         .make = makeCombo<tcategoriasub>("Subcategoria:", Oid{50201}, Oid{22950}),
         .caption = "Subcategoria:",
         .kept = keptInComboOfItsOwn(),
         .known = "P\t",
         .shown = "Porcelanatos",
         .keptForKnown = "40140"},
        {.name = "ttextopadrao",
         .make = make<ttextopadrao>(),
         .caption = "Texto Padrão:",
         .kept = keptIn(&ttextopadrao::tcombotextopadrao),
         .known = "C\t",
         .shown = "Corte de madeira sob medida",
         .keptForKnown = "T0002"},

        // Charts, finance companies
        {.name = "tplacont",
         .make = make<tplacont>(),
         .caption = "Plano Contábil:",
         .kept = keptOid<tplacont>(),
         .known = "Plano\t",
         .shown = "Plano de contas da loja",
         .keptForKnown = "51000"},
        {.name = "tplanosecontas",
         .make = make<tplanosecontas>(false),
         .caption = "Conta Contábil",
         .kept = keptOidOf(&tplanosecontas::txtContaContabil),
         .known = "Plano\t1.1.01\t",
         .shown = "Plano de contas da loja",
         .keptForKnown = "51003",
         .unknown = "9.9\t",
         .miss = "Conta não encontrada para o Plano de Contas escolhido.",
         .search = [](FormDriver& user) { user.click("Passivo").click("Fornecedores").click("OK"); },
         .keptAfterSearch = "51011"},
        {.name = "tfinanceira",
         .make = make<tfinanceira>(),
         .caption = "Financeira",
         .kept = keptOidOf(&tfinanceira::txtrfinanceira),
         .known = "Fin\t",
         .shown = "Financeira Jatobá",
         .keptForKnown = "50302",
         .unknown = "Nada\t",
         .miss = "Valor digitado não encontrado!",
         .search =
             [](FormDriver& user) {
                 // F3 asks for a name before it lists anything, so two dialogs have to be played:
                 // fin and OK lead from the first to the second.
                 user.expectForm("Consulta Financeiras").type("fin").click("OK");
                 // pickFirst only returns a function; calling it at once queues its steps behind
                 // those above. The first row is the one that yields 50302.
                 pickFirst("Procura Financeira")(user);
             },
         .keptAfterSearch = "50302"},

        // Sellers, buyers and the boxes of a note
        {.name = "tvendedor",
         .make = make<tvendedor>(),
         .caption = "Vendedor:",
         .kept = keptIn(&tvendedor::txtCodVen),
         .known = "2\t",
         .shown = "Rafael Antunes Melo",
         .keptForKnown = "00002",
         .unknown = "9\t",
         .miss = "Código de Vendedor inválido!",
         .search = pickFirst("Vendedo"),
         .keptAfterSearch = "00001"},
        {.name = "tvendedorsalmira",
         .make = make<tvendedorsalmira>(),
         .caption = "Vendedor:",
         .kept = keptIn(&tvendedorsalmira::txtCodVen),
         .known = "3\t",
         .shown = "Lúcia Ferraz Campos",
         .keptForKnown = "00003",
         .unknown = "a3\t",
         .miss = "Código de Vendedor inválido!"},
        {.name = "tcomprad",
         .make = make<tcomprad>(),
         .caption = "Comprador:",
         .kept = keptIn(&tcomprad::CboComprad),
         .known = "2\t",
         .shown = "Denise Albuquerque",
         .keptForKnown = "02",
         .unknown = "9\t",
         .miss = "Comprador não cadastrado!"},
        {.name = "tcodmensagemipi",
         .make = make<tcodmensagemipi>(),
         .caption = "Cód. Mensagem IPI:",
         .kept = keptIn(&tcodmensagemipi::txtCodMensagemIPI),
         .known = "10",
         .shown = "10",
         .keptForKnown = "10",
         .unknown = "01",
         .miss = "Mensagem não é para IPI",
         .search = [](FormDriver& user) { user.expectForm("Código de Mensagem").doubleClickCell(9); },
         .keptAfterSearch = "10"},
        {.name = "tnumped",
         .make = make<tnumped>(),
         .caption = "Número do Pedido:",
         .kept = keptOidOf(&tnumped::txtNumPed),
         .known = "123A\t",
         .shown = "123A",
         .keptForKnown = "123"},

        // The front store
        {.name = "cnt_lista_transportadoras",
         .make = make<cnt_lista_transportadoras>(),
         .caption = "Transportadoras:",
         .kept = [](Container& list) { return static_cast<cnt_lista_combobox&>(list).getfieldkeyvalue(); },
         .known = "002\t",
         .shown = "002-Expresso Andorinha Azul Ltda",
         .keptForKnown = "002",
         .files = {"tabtran.fat"}},
        {.name = "cnt_lista_transp_redespacho",
         .make = make<cnt_lista_transp_redespacho>(),
         .caption = "Redespacho:",
         .kept = [](Container& list) { return static_cast<cnt_lista_combobox&>(list).getfieldkeyvalue(); },
         .known = "003\t",
         .shown = "003-Geraldo Nunes Carreto",
         .keptForKnown = "003",
         .files = {"tabtran.fat"}},
        {.name = "cnt_lista_roteiros",
         .make = make<cnt_lista_roteiros>(),
         .caption = "Roteiros:",
         .kept = [](Container& list) { return static_cast<cnt_lista_combobox&>(list).getfieldkeyvalue(); },
         .known = "02\t",
         .shown = "02-Contagem e Betim",
         .keptForKnown = "02",
         .files = {"tabrote.cad"}},
        {.name = "cnt_lista_tipo_frete",
         .make = make<cnt_lista_tipo_frete>(),
         .caption = "Tipos de Frete:",
         .kept = keptIn(&cnt_lista_tipo_frete::cboTipoFrete),
         .known = "2\t",
         .shown = "2 - Frete pago pelo destinatário",
         .keptForKnown = "2"},
        {.name = "cnt_filial",
         .make = make<cnt_filial>(),
         .caption = "Filial:",
         .kept = [](Container& list) { return static_cast<cnt_filial&>(list).cCodFilial; },
         .known = "02\t",
         .shown = "02 - Filial Campinas",
         .keptForKnown = "02",
         .files = {"filiais.cad"}},
        {.name = "cnt_cpf_cnpj",
         .make = make<cnt_cpf_cnpj>(),
         .caption = "CPF/CNPJ:",
         .kept = keptIn(&cnt_cpf_cnpj::txtCPFCNPJ),
         .known = "42958316700\t",
         .shown = "429.583.167-00",
         .keptForKnown = "429.583.167-00",
         .unknown = "42958316701\t",
         .miss = "C.P.F. Incorreto!"},
        {.name = "cnt_cpf_cnpj_clie",
         .make = make<cnt_cpf_cnpj_clie>(),
         .caption = "CPF/CNPJ:",
         .kept = keptCustomer(),
         .known = "429.583.167-00\t",
         .shown = "João Batista Pereira",
         .keptForKnown = "50107",
         .unknown = "4295831670\t",
         .miss = "CNPJ/CPF com número de dígitos incorreto.",
         .next = "Outro:"},
        {.name = "cnt_clientes_dados",
         .make = make<cnt_clientes_dados>(),
         .caption = "CPF/CNPJ:",
         .kept =
             [](Container& data) { return static_cast<cnt_clientes_dados&>(data).Cnt_cpf_cnpj1.txtCPFCNPJ.trimmed(); },
         .known = "42958316700\t",
         .shown = "429.583.167-00",
         .keptForKnown = "429.583.167-00",
         .unknown = "123\t",
         .miss = "CGC/CPF com número de dígitos incorreto.",
         .next = "Nome:"},
    };
}

// Adds the row to the fixture that supplies the host form, the driver and the prompts. GoogleTest
// makes a new fixture for each row, so no lookup sees what another one left behind.
class EveryLookupTest : public LookupTest, public testing::WithParamInterface<LookupCase> {};

// Queues one script of up to four parts and plays it in a single run. Each part starts where the
// one before left the focus, on the lookup's input, so they cannot be reordered freely. For
// tvendedor: 2 gives 00002 and moves on to Outro:, Backtab returns, 9 is refused and keeps the
// focus on Vendedor:, F3 on the emptied box picks the first row, 00001, and Esc cancels the form.
TEST_P(EveryLookupTest, TakesAKnownEntryRefusesAnUnknownOneSearchesAndLetsEscCancel)
{
    const LookupCase& lookupCase = GetParam();
    for (const QString& file : lookupCase.files) {
        // Made before the file is opened and gone at the end of the pass, so it spans one opening
        // at a time.
        const KeepSelection keep{ws.areas};
        // Ends the test at once on failure, before a lookup is made that counts on the file.
        ASSERT_TRUE(abrearq(ws, file));
    }
    // Has to outlive run, because the queued checks refer to it.
    const std::unique_ptr<Container> lookup = lookupCase.make(ws);
    // Queues a comparison instead of making it, so that it sees the lookup at that point of the
    // script and not as it stands before the first key.
    const auto expectKept = [&](const QString& expected) {
        // The expected text is copied, as the parameter is gone when the check is played. The row
        // and the lookup may be held by reference, since both last until the test ends.
        user.check([&, expected] { EXPECT_EQ(lookupCase.kept(*lookup), expected); });
    };

    // The focus is checked first: reaching the next input shows that the entry was accepted, and
    // the text then shows that the right record was found.
    user.type(lookupCase.known).expectFocus(lookupCase.next).expectText(lookupCase.shown);
    expectKept(lookupCase.keptForKnown);
    // Returns to the last input of the lookup, which is the one that caption names and that the
    // following parts work on.
    user.press(Qt::Key_Backtab);

    if (!lookupCase.unknown.isEmpty()) {
        // Queued before the keys that raise the message.
        if (!lookupCase.miss.isEmpty())
            prompts.expect(lookupCase.miss);
        // The known entry is still in the box and has to go first. Tab must then leave the focus
        // where it is, which is how the refusal shows even without a message.
        erase().type(lookupCase.unknown).expectFocus(lookupCase.caption);
    }
    if (lookupCase.search) {
        // Clears the refused text as well. F3 is pressed on an empty input because a box that
        // holds an entry may not open its search, as the customer box does not.
        erase().press(Qt::Key_F3);
        lookupCase.search(user);
        // The dialog must have closed and given the host form back before the value is read.
        user.expectForm("Nota");
        expectKept(lookupCase.keptAfterSearch);
    }
    // In rows without a search the refused text is still in the box: tcfo holds 120 here. Esc must
    // cancel all the same, with no second message queued for it.
    user.press(Qt::Key_Escape);
    // Everything above was only queued; the keys are played here, with the lookup on the host
    // form.
    run(*lookup);
    EXPECT_TRUE(form.wasCancelled());
}

// Calls refresh directly and never runs the form, so it shows what a refresh does without keys or
// focus. No message is queued, not even for the code that names nobody.
TEST_F(LookupTest, ARefreshedSellerBoxConfirmsItsCodeAndNamesTheSeller)
{
    tvendedor seller{ws};
    // The order matters: a known code, then one without a seller, then an empty box, so that the
    // value checked at the end can only come from the second.
    const std::pair<QString, QString> refreshed[] = {{"00002", "Rafael Antunes Melo"}, {"00009", ""}, {"", ""}};
    for (const auto& [code, name] : refreshed) {
        // Sets the text alone; the name beside it is checked only after refresh, which has to
        // clear the former seller's name when the code finds none.
        seller.txtCodVen.setValue(code);
        seller.refresh();
        EXPECT_EQ(seller.lblDescr.text(), name) << code.toStdString();
    }
    // The code 00009 is kept although it named no seller, so value alone does not prove that a
    // seller exists.
    EXPECT_EQ(seller.value, "00009") << "an emptied box keeps the code confirmed last";
}

// Makes one test of each row, such as
// Lookups/EveryLookupTest.TakesAKnownEntryRefusesAnUnknownOneSearchesAndLetsEscCancel/ttpo, so
// that one lookup can be run alone by a filter. Without the function at the end the tests would be
// numbered, and a row put in the middle would shift the numbers after it.
INSTANTIATE_TEST_SUITE_P(Lookups, EveryLookupTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

} // namespace
} // namespace korvel::test
