#include "comum/front_store_containers.h"

#include "datalayer/format/check_digits.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "lookups/persons/customer_search.h"
#include "lookups/persons/person_queries.h"
#include "platform/value/text.h"

#include <QRegularExpression>

namespace korvel {
namespace {

constexpr auto noBranch = "Não há nenhuma filial no cadastro!";

/// A name that no other list of the run has.
QString uniqueCursorName(Workstation& ws)
{
    struct Lists {
        int made = 0;
    };
    return QString{"curCombo%1"}.arg(++ws.component<Lists>().made, 6, 10, QChar('0'));
}

void showReadOnly(txt& box)
{
    box.setEnabled(false);
    box.setReadOnly(true);
}

} // namespace

cnt_lista_combobox::cnt_lista_combobox(Workstation& ws, const QString& caption, Source source)
    : cnt{ws}, lblTexto{caption}, source{std::move(source)}
{
    cbo.setColumns(35);
    arrange(*this, horizontal({lblTexto, cbo}));
    Init();
}

void cnt_lista_combobox::Init()
{
    const Cursor* rows = source.mycontrolsource.isEmpty() ? nullptr : ws.areas.find(source.mycontrolsource);
    if (!rows || rows->failed())
        return cbo.setChoices(Choices{});

    Cursor entries{{Column::memo("ENTRADA"), Column::memo("CHAVE")}};
    for (const Row& row : *rows)
        if (!row.trimmed(source.myfieldkey).isEmpty())
            entries.append({{"ENTRADA", row.text(source.myfieldkey) + '-' + row.text(source.myfielddescripition)},
                            {"CHAVE", row.text(source.myfieldkey)}});
    entries.addIndex("CHAVE", {"CHAVE"});
    entries.goTop();
    if (!CursorCombo.isEmpty())
        ws.areas.close(CursorCombo);
    CursorCombo = uniqueCursorName(ws);
    const KeepSelection keep{ws.areas};
    const Cursor& listed = ws.areas.open(CursorCombo, entries);
    cbo.setChoices(listed.isEmpty() ? QStringList{mymsgifempty} : QStringList{});
    if (!listed.isEmpty())
        cbo.setChoices(choicesOf(listed, "ENTRADA"));
}

cnt_lista_combobox::~cnt_lista_combobox()
{
    if (!CursorCombo.isEmpty())
        ws.areas.close(CursorCombo);
}

QString cnt_lista_combobox::getfieldkeyvalue() const
{
    const QString entry = cbo.currentText();
    return entry.contains('-') ? entry.section('-', 0, 0) : QString{};
}

QString cnt_lista_combobox::getfielddescriptionvalue() const
{
    const QString entry = cbo.currentText();
    return entry.contains('-') ? entry.section('-', 1) : entry;
}

void cnt_lista_combobox::myrefreshvalue(const QString& key)
{
    // A blank code, as a record without one holds it, is no key.
    if (isBlank(key))
        return;
    const Choices& entries = cbo.choices();
    const auto chosen = std::ranges::find_if(
        entries, [&](const Choice& entry) { return entry.text.contains('-') && entry.text.section('-', 0, 0) == key; });
    cbo.setValue(chosen == entries.end() ? QString{} : chosen->text);
}

cnt_lista_transportadoras::cnt_lista_transportadoras(Workstation& ws)
    : cnt_lista_combobox{ws, "Transportadoras:", {"tabtran", "codtran", "nome"}}
{
}

cnt_lista_transp_redespacho::cnt_lista_transp_redespacho(Workstation& ws)
    : cnt_lista_combobox{ws, "Redespacho:", {"tabtran", "codtran", "nome"}}
{
}

cnt_lista_roteiros::cnt_lista_roteiros(Workstation& ws)
    : cnt_lista_combobox{ws, "Roteiros:", {"tabrote", "codrote", "descrot"}}
{
}

cnt_lista_tipo_frete::cnt_lista_tipo_frete(Workstation& ws) : cnt{ws}
{
    cboTipoFrete.setChoices({{.text = "1 - Frete pago pelo emitente", .value = 1},
                             {.text = "2 - Frete pago pelo destinatário", .value = 2}});
    cboTipoFrete.setValue(1);
    arrange(*this, horizontal({Lbl1, cboTipoFrete}));
}

cnt_filial::cnt_filial(Workstation& ws) : cnt{ws}
{
    cboFilial.setColumns(30);
    cboFilial.onValid = [this] {
        const QString chosen = cboFilial.trimmed();
        const Cursor* branches = this->ws.areas.find("filiais");
        const int width = branches && branches->has("FILIAL")
                              ? branches->columns()[branches->columns().find("FILIAL")].width
                              : this->ws.company.gnquantcaracfilial;
        cCodFilial = chosen == noBranch ? QString{} : chosen.left(width);
        return Verdict::Accept;
    };
    arrange(*this, horizontal({lblFilial, cboFilial}));
    fill();
}

void cnt_filial::fill()
{
    QStringList entries;
    if (const Cursor* branches = ws.areas.find("filiais"); branches && !branches->failed()) {
        std::vector<Row> ofCompany;
        for (const Row& branch : *branches)
            if (branch.text("CODEMPRESA") == ws.company.mEmprAtiv)
                ofCompany.push_back(branch);
        std::ranges::stable_sort(ofCompany, {}, [](const Row& branch) { return branch.trimmed("NOME"); });
        for (const Row& branch : ofCompany)
            entries << branch.text("FILIAL") + " - " + branch.trimmed("NOME");
    }
    cboFilial.setChoices(entries.isEmpty() ? QStringList{noBranch} : entries);
}

void cnt_filial::Init(const QString& tcCodFilial)
{
    if (tcCodFilial.isEmpty())
        return cboFilial.setValue("");
    if (cboFilial.choices().empty())
        fill();
    const Choices& entries = cboFilial.choices();
    const auto chosen =
        std::ranges::find_if(entries, [&](const Choice& entry) { return entry.text.startsWith(tcCodFilial); });
    cboFilial.setValue(chosen == entries.end() ? QString{} : chosen->text);
}

cnt_lista_produtos::cnt_lista_produtos(Workstation& ws, const QString& caption) : cnt{ws}, lblProduto{caption}
{
    showReadOnly(txtCodigoProduto);
    lblNomedoProdutoEscolhido.setColumns(35);
    arrange(*this, horizontal({lblProduto, txtCodigoProduto, lblNomedoProdutoEscolhido}));
}

void cnt_lista_produtos::exibir_dados_do_produto(const QString& code)
{
    txtCodigoProduto.setValue(code);
    txtCodigoProduto.setReadOnly(true);
    txtCodigoProduto.validate();
}

void cnt_lista_produtos::forcar_exibir_dados_produto(const QString& code, const QString& description)
{
    txtCodigoProduto.setValue(code);
    lblNomedoProdutoEscolhido.setText(description);
}

cnt_lista_itens::cnt_lista_itens(Workstation& ws) : cnt{ws}
{
    showReadOnly(txtCodigo);
    lblDescricao.setColumns(35);
    mlform_pesquisa = [this] {
        Mens(this->ws, "Ainda não implementado!");
        return true;
    };
    txtCodigo.onGotFocus = [this] { mcOld_KeyLabelF8 = this->ws.component<Keyboard>().hotKey(Qt::Key_F8); };
    txtCodigo.onLostFocus = [this] { leave(); };
    arrange(*this, horizontal({lblCodigo, txtCodigo, lblDescricao}));
}

void cnt_lista_itens::exibir_dados_do_produto(const QString& code)
{
    txtCodigo.setValue(code);
    txtCodigo.setReadOnly(true);
    txtCodigo.validate();
}

void cnt_lista_itens::forcar_exibir_dados_produto(const QString& code, const QString& description)
{
    txtCodigo.setValue(code);
    lblDescricao.setText(description);
}

void cnt_lista_itens::leave()
{
    bool& f8pressed = ws.component<FrontStoreCustomer>().f8pressed;
    if (!f8pressed)
        return;
    f8pressed = false;
    if (mlform_pesquisa())
        txtCodigo.validate();
    else
        txtCodigo.focus();
}

cnt_lista_fornecedores::cnt_lista_fornecedores(Workstation& ws) : cnt{ws}
{
    showReadOnly(txt1);
    arrange(*this, horizontal({lbl1, txt1, lbl2}));
}

cnt_cpf_cnpj::cnt_cpf_cnpj(Workstation& ws) : cnt_cpf_cnpj{ws, "CGC/CPF com número de dígitos incorreto."}
{
    arrange(*this, horizontal({lbl_cpf_cnpj, txtCPFCNPJ}));
}

cnt_cpf_cnpj::cnt_cpf_cnpj(Workstation& ws, QString digitCountMiss)
    : cnt{ws}, digitCountMiss_{std::move(digitCountMiss)}
{
    txtCPFCNPJ.setLength(18);
    txtCPFCNPJ.setColumns(18);
    txtCPFCNPJ.onValid = [this] { return check(); };
    txtCPFCNPJ.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_F3)
            return false;
        pick();
        return true;
    };
}

QString cnt_cpf_cnpj::checked(bool& isValid)
{
    static const QRegularExpression punctuation{"[./-]"};
    const QString digits = txtCPFCNPJ.trimmed().remove(punctuation);
    isValid = true;
    if (digits.isEmpty())
        return {};
    if (digits.size() != 11 && digits.size() != 14) {
        aviso(ws, digitCountMiss_);
        txtCPFCNPJ.setValue("");
        isValid = false;
        return {};
    }
    if (!vCgcCpf(ws, digits, digits.size() < 14 ? "F" : "J")) {
        txtCPFCNPJ.setValue("");
        isValid = false;
        return {};
    }
    txtCPFCNPJ.setValue(maskedDocument(digits));
    return digits;
}

Verdict cnt_cpf_cnpj::check()
{
    const Keyboard& keyboard = ws.component<Keyboard>();
    if (keyboard.lastKeyWas(Qt::Key_Escape) || keyboard.lastKeyWas(Qt::Key_F3))
        return Verdict::Accept;
    bool isValid = false;
    checked(isValid);
    return acceptIf(isValid);
}

void cnt_cpf_cnpj::pick()
{
    Keyboard& keyboard = ws.component<Keyboard>();
    if (!brwClien(ws) || keyboard.lastKeyWas(Qt::Key_Escape))
        return;
    const Cursor& customer = ws.areas["Cliente"];
    if (!customer.trimmed("CGC").isEmpty()) {
        txtCPFCNPJ.setValue(customer.trimmed("CGC"));
        keyboard.push(Qt::Key_Tab);
    } else if (!customer.trimmed("NOME").isEmpty()) {
        txtCPFCNPJ.setValue("");
        showPickedName(customer.trimmed("NOME"));
        keyboard.push(Qt::Key_Tab);
        keyboard.push(Qt::Key_Tab);
    } else {
        return;
    }
    txtCPFCNPJ.setProperty("TAG", "keyPress");
}

cnt_clientes_dados::cnt_clientes_dados(Workstation& ws) : cnt{ws}
{
    arrange(*this, horizontal({Cnt_cpf_cnpj1, lblNome, txtNome}));
}

cnt_clientes_dados::Number::Number(Workstation& ws, cnt_clientes_dados& owner) : cnt_cpf_cnpj{ws}, owner_{owner} {}

Verdict cnt_clientes_dados::Number::check()
{
    if (cnt_cpf_cnpj::check() == Verdict::Refuse)
        return Verdict::Refuse;
    if (owner_.ProcurarCliente())
        owner_.EncontradoCliente();
    else
        owner_.NaoEncontradoCliente();
    return Verdict::Accept;
}

void cnt_clientes_dados::Number::showPickedName(const QString& name)
{
    owner_.txtNome.setValue(name);
}

cnt_cpf_cnpj_clie::cnt_cpf_cnpj_clie(Workstation& ws) : cnt_cpf_cnpj{ws, "CNPJ/CPF com número de dígitos incorreto."}
{
    txtNomeClie.setColumns(35);
    arrange(*this, horizontal({lbl_cpf_cnpj, txtCPFCNPJ, txtNomeClie}));
}

Verdict cnt_cpf_cnpj_clie::check()
{
    const Keyboard& keyboard = ws.component<Keyboard>();
    if (keyboard.lastKeyWas(Qt::Key_Escape) || keyboard.lastKeyWas(Qt::Key_F3))
        return Verdict::Accept;
    bool isValid = false;
    const QString digits = checked(isValid);
    if (!isValid || digits.isEmpty()) {
        // Without a number the name is typed.
        txtNomeClie.setEnabled(true);
        txtNomeClie.setReadOnly(false);
        return acceptIf(isValid);
    }
    find(txtCPFCNPJ.trimmed());
    return Verdict::Accept;
}

void cnt_cpf_cnpj_clie::find(const QString& masked)
{
    const Cursor owners = query(ws, ws.nhHv, {"select RITEM from ADITIVO where SVALOR = ?", masked});
    ws.areas.open("Aditivo", owners);
    Oid& cCodClie = ws.component<FrontStoreCustomer>().cCodClie;
    for (const Row& owner : owners) {
        const Cursor& customer = ws.areas.open(
            "Cliente", query(ws, ws.nhHv, {"select * from CLIENTECAD where OID = ?", owner.integer("RITEM")}));
        if (!customer.atEnd()) {
            cCodClie = customer.integer("OID");
            txtNomeClie.setValue(customer.trimmed("NOME"));
            txtNomeClie.setEnabled(false);
            return;
        }
    }
    cCodClie = oid::none;
}

void cnt_cpf_cnpj_clie::showPickedName(const QString& name)
{
    txtNomeClie.setValue(name);
    ws.component<FrontStoreCustomer>().cCodClie = ws.areas["Cliente"].integer("OID");
}

namespace {

/// The stock grid's columns, from the second on, with what each totals.
const std::vector<std::pair<const char*, std::function<Decimal(const Record&)>>>& stockFigures()
{
    static const std::vector<std::pair<const char*, std::function<Decimal(const Record&)>>> figures{
        {"Quantidade", [](const Record& stock) { return stock.number("quant"); }},
        {"Reservado", [](const Record& stock) { return stock.number("qtdereserv"); }},
        {"Disponível", [](const Record& stock) { return stock.number("quant") - stock.number("qtdereserv"); }},
        {"Pedido Forn.", [](const Record& stock) { return stock.number("qtdeped"); }},
        {"Qt. Não E. Exp.", [](const Record& stock) { return stock.number("entrexp"); }},
        {"Qt. Não E. Fut.", [](const Record& stock) { return stock.number("entrfut"); }},
    };
    return figures;
}

} // namespace

cnt_quantidade_produtos::cnt_quantidade_produtos(Workstation& ws) : cnt{ws}
{
    for (txt& total : totals) {
        total.setColumns(10);
        total.setReadOnly(true);
        total.tabStop = false;
    }
    bindGrid();
    std::vector<Layout> totalsRow{Lbl1};
    for (txt& total : totals)
        totalsRow.push_back(total);
    arrange(*this, vertical({Cnt_lista_produtos1, grdFornQuantidade, horizontal(totalsRow), " Legenda ",
                             "Ped. Forn. - Quantidade pedida ao fornecedor",
                             "Qt. não E. Exp. - Quantidade não entregue na Expedição",
                             "Qt. não E. Fut. - Quantidade não entregue na Futura"}));
}

bool cnt_quantidade_produtos::isOfProduct(const Record& stock) const
{
    const Cursor* product = ws.areas.find("produto");
    return product && !product->atEnd() && stock.trimmed("codpro") == product->trimmed("codpro");
}

void cnt_quantidade_produtos::bindGrid()
{
    Cursor* stock = ws.areas.find("ItemFil");
    if (!stock)
        return;
    stock->setFilter([this](const Record& row) { return isOfProduct(row); });
    std::vector<GridColumn> columns{{.field = "filial", .title = "Filial"}};
    for (const auto& [title, figure] : stockFigures())
        columns.push_back(
            {.field = "quant", .title = title, .compute = [figure](const Row& row) { return figure(row); }});
    grdFornQuantidade.setCursor(*stock, std::move(columns));
}

void cnt_quantidade_produtos::calculatotais()
{
    std::array<Decimal, 6> sums{};
    if (Cursor* stock = ws.areas.find("ItemFil"))
        for (const Row& row : *stock)
            for (std::size_t figure = 0; figure < sums.size(); ++figure)
                sums[figure] += stockFigures()[figure].second(row);
    for (std::size_t figure = 0; figure < sums.size(); ++figure)
        totals[figure].setValue(sums[figure]);
}

void cnt_quantidade_produtos::refresh()
{
    cnt::refresh();
    calculatotais();
}

cnt_lista_precos_auxiliar_produto::cnt_lista_precos_auxiliar_produto(Workstation& ws) : cnt{ws}
{
    arrange(*this, vertical({lblProduto, grdTabelaPrecos}));
}

void cnt_lista_precos_auxiliar_produto::pesquisar()
{
    if (mCodigoProduto.isEmpty() || mCodigoProduto == mCodigoProdutoJaPesquisei || !Montar_tabela_precos_auxiliar)
        return;
    {
        const KeepSelection keep{ws.areas};
        Montar_tabela_precos_auxiliar(mCodigoProduto, mNomeProduto, mPrecoProduto, mCursorDestino);
        acertar_propriedades_do_grid();
    }
    mCodigoProdutoJaPesquisei = mCodigoProduto;
}

void cnt_lista_precos_auxiliar_produto::acertar_propriedades_do_grid()
{
    Cursor* prices = ws.areas.find(mCursorDestino);
    if (!prices)
        return;
    prices->goTop();
    grdTabelaPrecos.setCursor(*prices,
                              {{.field = "codigo", .title = "Código", .width = 6},
                               {.field = "Nome", .title = "Descrição", .width = 26},
                               {.field = "Preco1", .title = "Preço Inicial", .picture = "999,999.999", .width = 13},
                               {.field = "Preco2", .title = "Preço Final", .picture = "999,999.999", .width = 13},
                               {.field = "PERCCOM", .title = "Comissão (%)", .picture = "999,999.99", .width = 9}});
    grdTabelaPrecos.setCurrentColumn(0);
    grdTabelaPrecos.refresh();
}

void cnt_lista_precos_auxiliar_produto::acertar_o_nome_do_produto()
{
    lblProduto.setText(mCodigoProduto.trimmed() + " - " + mNomeProduto.trimmed() +
                       " - Preço de Venda: " + PontVirg(mPrecoProduto, "999,999,999.999").trimmed());
    grdTabelaPrecos.colors = [](const Row& row, int) {
        return CellColors{.background = row.flag("Usar_tab") ? QColor{0, 255, 0} : QColor{255, 255, 255}};
    };
    grdTabelaPrecos.refresh();
}

} // namespace korvel
