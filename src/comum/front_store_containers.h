#pragma once

// The domain containers that the front-store screens are built from: lists of carriers, routes and branches, the
// product and item displays, the CPF/CNPJ boxes that find the customer, and the grids of stock and auxiliary prices.

#include "framework/forms/front_store.h"
#include "framework/forms/front_store_customer.h"
#include "framework/query/editors.h"

namespace korvel {

/// A caption and a list whose entries are "key-description", from a work area that the host opened. Rows without a
/// key are left out; the entries are in the order of the keys.
class cnt_lista_combobox : public cnt {
public:
    struct Source {
        QString mycontrolsource;
        QString myfieldkey;
        QString myfielddescripition;
    };

    explicit cnt_lista_combobox(Workstation& ws, const QString& caption = "Texto:", Source source = {});
    ~cnt_lista_combobox() override;

    /// Builds the list again from the work area; with none open it stays empty.
    void Init();
    /// The chosen entry's text before its first "-"; empty without one.
    QString getfieldkeyvalue() const;
    /// The text after its first "-"; the whole text without one.
    QString getfielddescriptionvalue() const;
    /// Chooses the entry of that very key, trailing blanks included; none when no entry has it. A blank key changes
    /// nothing.
    void myrefreshvalue(const QString& key);

    lbl lblTexto;
    tcombobox cbo{ws, tcombobox::Style::List};
    const Source source;
    QString mymsgifempty = "A tabela não contêm registros";
    /// The list's own rows, made anew by each `Init`.
    QString CursorCombo;
};

class cnt_lista_transportadoras : public cnt_lista_combobox {
public:
    explicit cnt_lista_transportadoras(Workstation& ws);
};

class cnt_lista_transp_redespacho : public cnt_lista_combobox {
public:
    explicit cnt_lista_transp_redespacho(Workstation& ws);
};

class cnt_lista_roteiros : public cnt_lista_combobox {
public:
    explicit cnt_lista_roteiros(Workstation& ws);
};

/// Who pays the freight: 1 the issuer, 2 the recipient.
class cnt_lista_tipo_frete : public cnt {
public:
    explicit cnt_lista_tipo_frete(Workstation& ws);

    lbl Lbl1{"Tipos de Frete:"};
    cbo cboTipoFrete{ws, cbo::Style::List};
};

/// A branch of the company, from the host's work area `Filiais`, in the order of names.
class cnt_filial : public cnt {
public:
    explicit cnt_filial(Workstation& ws);

    /// Chooses the first branch whose code begins so; an empty code chooses none.
    void Init(const QString& tcCodFilial = {});

    lbl lblFilial{"\\<Filial:"};
    cbo cboFilial{ws, cbo::Style::List};
    /// The code of the branch chosen.
    QString cCodFilial;

private:
    void fill();
};

/// A product's code, which the host's validation of the box finds and describes.
class cnt_lista_produtos : public cnt {
public:
    explicit cnt_lista_produtos(Workstation& ws, const QString& caption = "Produto:");

    /// Shows the code, and runs the box's validation.
    void exibir_dados_do_produto(const QString& code);
    /// Shows the code and the description as they are given.
    void forcar_exibir_dados_produto(const QString& code, const QString& description);

    lbl lblProduto;
    txt txtCodigoProduto{ws};
    lbl lblNomedoProdutoEscolhido;
};

/// An item's code; F8 in the box runs the host's search of items.
class cnt_lista_itens : public cnt {
public:
    explicit cnt_lista_itens(Workstation& ws);

    void exibir_dados_do_produto(const QString& code);
    void forcar_exibir_dados_produto(const QString& code, const QString& description);

    lbl lblCodigo{"Item:"};
    txt txtCodigo{ws};
    lbl lblDescricao;
    /// What F8 did when the box got the focus.
    std::function<void()> mcOld_KeyLabelF8;
    /// The host's search; true when an item was chosen.
    std::function<bool()> mlform_pesquisa;

private:
    void leave();
};

/// A carrier's caption and box; it does nothing of its own.
class cnt_lista_fornecedores : public cnt {
public:
    explicit cnt_lista_fornecedores(Workstation& ws);

    lbl lbl1{"Transportadora:"};
    txt txt1{ws};
    lbl lbl2;
};

/// A CPF or CNPJ, typed with or without its punctuation, checked and shown with it. F3 or a double click picks a
/// customer.
class cnt_cpf_cnpj : public cnt {
public:
    explicit cnt_cpf_cnpj(Workstation& ws);

    lbl lbl_cpf_cnpj{"CPF/CNPJ:"};
    tedittext txtCPFCNPJ{ws};

protected:
    /// `digitCountMiss` is the warning for a number of neither 11 nor 14 digits.
    cnt_cpf_cnpj(Workstation& ws, QString digitCountMiss);
    virtual Verdict check();
    /// Where the name of a customer picked without a number goes.
    virtual void showPickedName(const QString&) {}
    /// The number, without punctuation, once it was checked; empty when it was refused or left empty.
    QString checked(bool& isValid);

private:
    void pick();

    const QString digitCountMiss_;
};

/// The number box, with the customer's name; the host's hooks find the customer.
class cnt_clientes_dados : public cnt {
public:
    explicit cnt_clientes_dados(Workstation& ws);

    class Number : public cnt_cpf_cnpj {
    public:
        Number(Workstation& ws, cnt_clientes_dados& owner);

    protected:
        Verdict check() override;
        void showPickedName(const QString& name) override;

    private:
        cnt_clientes_dados& owner_;
    };

    Number Cnt_cpf_cnpj1{ws, *this};
    lbl lblNome{"Nome:"};
    txt txtNome{ws};

    std::function<bool()> ProcurarCliente = [] { return false; };
    std::function<void()> EncontradoCliente = [] {};
    std::function<void()> NaoEncontradoCliente = [] {};
};

/// A CPF or CNPJ that finds the customer, whose OID goes to `cCodClie` and whose name to `txtNomeClie`, then
/// closed to edits. A number of no customer leaves the name to be typed; one refused, or none, opens it again.
class cnt_cpf_cnpj_clie : public cnt_cpf_cnpj {
public:
    explicit cnt_cpf_cnpj_clie(Workstation& ws);

    txt txtNomeClie{ws};

protected:
    Verdict check() override;
    void showPickedName(const QString& name) override;

private:
    void find(const QString& masked);
};

/// The stock of the current product of the host's work area `produto` in each branch, from `ItemFil`, with totals.
class cnt_quantidade_produtos : public cnt {
public:
    explicit cnt_quantidade_produtos(Workstation& ws);

    void calculatotais();
    void refresh() override;

    grd grdFornQuantidade{ws};
    cnt_lista_produtos Cnt_lista_produtos1{ws};
    lbl Lbl1{"Totais:"};
    std::array<txt, 6> totals{txt{ws}, txt{ws}, txt{ws}, txt{ws}, txt{ws}, txt{ws}};

private:
    void bindGrid();
    bool isOfProduct(const Record& stock) const;
};

/// The auxiliary price tables of a product, which the host's `Montar_tabela_precos_auxiliar` puts in the cursor
/// named by `mCursorDestino`. Each product is searched once.
class cnt_lista_precos_auxiliar_produto : public cnt {
public:
    explicit cnt_lista_precos_auxiliar_produto(Workstation& ws);

    void pesquisar();
    void acertar_o_nome_do_produto();
    void acertar_propriedades_do_grid();

    grd grdTabelaPrecos{ws};
    lbl lblProduto{"Nome do Produto"};
    QString mCodigoProduto;
    QString mNomeProduto;
    Decimal mPrecoProduto;
    QString mCursorDestino;
    QString mCodigoProdutoJaPesquisei;
    /// The host's: fills the cursor with codigo, Nome, Preco1, Preco2, PERCCOM and the logical Usar_tab, true
    /// for the tables that apply at the product's price.
    std::function<void(const QString& code, const QString& name, const Decimal& price, const QString& cursor)>
        Montar_tabela_precos_auxiliar;
};

} // namespace korvel
