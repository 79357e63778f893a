/*
 * Holds the table of the things a user can select for a report, such as customers, products or
 * branches, and finds a row of it from a word. A caller first looks up the kind by its word, then
 * passes that kind with the same word to learn which two report variables go with the selection.
 * The second step needs the word again because one row serves both the branch and the destination
 * branch. The table is built once and is not changed afterwards, so the lookups share it freely.
 */
#include "search/selection/kinds.h"

namespace korvel {

// The rows are filled by position, and most fields are strings, so two swapped neighbours still
// compile; compare a new row with an old one field by field. The first three fields are the word,
// the guard variable and the result variable. PESQNOTAFISCAL gives just these three and leaves the
// rest at their defaults, so code that walks the table must allow for a kind without a title. The
// last field is given for PRODUTO and CONTAGERENCIAL alone. Variables are not unique: both
// CATEGORIA kinds use JaPesqCatF and mListaCatF, so a kind cannot be found from its variables.
const std::vector<SelectionKind>& selectionKinds()
{
    using enum Database;
    // clang-format off
    static const std::vector<SelectionKind> kinds{
        {"FORNECEDOR", "JaPesqFor", "mListaFor", "ForneceCad", BackOffice, "Fornece", "codfor", "Nome", "OID", true, true,
         "Seleção de Fornecedores", "Fornecedores", "Fornecedores selecionados"},
        {"CIDADES", "JaPesqCidade", "mListaCidade", "CIDADE_R", BackOffice, "Cidades", "OID", "Nome", "Nome", false, false,
         "Seleção de Cidades", "Cidades", "Cidades selecionados"},
        {"CLIENTE", "JaPesqCli", "mListaCli", "ClienteCad", BackOffice, "Cliente", "codclie", "Nome", "OID", true, true,
         "Seleção de Clientes", "Clientes", "Clientes selecionados"},
        {"PRODUTO", "JaPesqPro", "mListaPro", "ProdutoCad", Company, "Produto", "codpro", "Descr", "CodPro", false, false,
         "Seleção de Produtos", "Produtos", "Produtos selecionados", KindExtras::Products},
        {"VENDEDO", "JaPesqVen", "mListaVen", "VendedoCad", Company, "Vendedo", "codvend", "Nome", "Codvend", false, false,
         "Seleção de Vendedores", "Vendedores", "Vendedores selecionados"},
        {"REPRESENTANTE", "JaPesqRep", "mListaRep", "RepreseCad", General, "Represe", "codrep", "Nome", "Codrep", false,
         false, "Seleção de Representantes", "Representantes", "Representantes selecionados"},
        {"TPO", "JaPesqTpo", "mListaTpo", "TPO_R", BackOffice, "TPO_R", "hierarquianumero", "Nome", "hierarquianumero",
         false, false, "Seleção de TPOs", "TPOs", "TPOs selecionados"},
        {"CATEGORIAFORNECEDOR", "JaPesqCatF", "mListaCatF", "CategoriaFor", BackOffice, "Categoria", "", "Nome", "OID",
         true, false, "Seleção de Categorias de Fornecedores", "Categorias", "Categorias selecionadas"},
        {"CATEGORIACLIENTE", "JaPesqCatF", "mListaCatF", "CategoriaCli", BackOffice, "Categoria", "", "Nome", "OID", true,
         false, "Seleção de Categorias de Clientes", "Categorias", "Categorias selecionadas"},
        {"CIDADEAREASUFRA", "JaPesqCSuf", "mListaCSuf", "CidAreaSufra", BackOffice, "Cidades", "", "Nome", "OID", true,
         false, "Seleção de Cidades da Área de Vendas Suframa", "Cidades", "Cidades selecionadas"},
        {"COMPRADOR", "JaPesqComp", "mListaComp", "CompradCad", Company, "Comprad", "codComp", "Nome", "CodComp", false,
         false, "Seleção de Compradores", "Compradores", "Compradores selecionados"},
        {"CLASSEPRODUTO", "JaPesqClaP", "mListaClaP", "ClassifCad", Company, "Classif", "clasProd", "Descr", "ClasProd",
         false, false, "Seleção de Classe de Produto", "Classes de Produto", "Classes selecionadas"},
        {"MOTIVOS", "JaPesqMot", "mListaMot", "MotivosCad", General, "Motivos", "motivo", "Nome", "Motivo", false, false,
         "Seleção de Motivos da Perda de Venda", "Motivos da Perda", "Motivos selecionados"},
        {"PLANODEPAGAMENTO", "JaPesqPlano", "mListaPlano", "PlanodePagamento_R", BackOffice, "PlanodePagamento_R", "OID",
         "Nome", "OID", true, false, "Seleção de Planos de Pagamento", "Planos de Pagamento", "Planos selecionados"},
        {"FINANCEIRA", "JaPesqFinanc", "mListaFinanc", "Financeira_R", BackOffice, "Financeira_R", "OID", "Nome", "OID",
         true, false, "Seleção de Financeiras", "Financeiras", "Financeiras selecionadas"},
        {"PROMOCAO", "JaPesqPromocao", "mListaPromocao", "Promocao_R", BackOffice, "Promocao_R", "OID", "Nome", "OID",
         true, false, "Seleção de Promoções", "Promoções", "Promoções selecionadas"},
        {"AREAVENDA", "JaPesqAreaV", "mListaAreaV", "AreaVenCad", BackOffice, "AreaVen", "areaVend", "Descr", "AreaVend",
         true, false, "Seleção de Área de Venda", "Área de Venda", "Áreas de Vendas Selecionadas"},
        {"REVENDA", "JaPesqRevenda", "mListaRevenda", "Revenda", BackOffice, "Revenda", "codclie", "Nome", "OID", true,
         true, "Seleção de Revendas", "Revendas", "Revendas selecionadas"},
        {"NOTAFISCAL", "JaPesqNF", "mListaNF", "NFSaidaCad", Company, "NFSaida", "''", "numnota", "NumNota", false, false,
         "Seleção de Nota Fiscal", "Nota Fiscal", "Notas Fiscais selecionadas"},
        {"LINHAPROD", "JaPesqLProd", "mListaLProd", "Categorialin", BackOffice, "Categoria_r", "OID", "Nome", "OID", true,
         false, "Seleção de Linha de Produtos", "Linha", "Linhas selecionadas"},
        {"FAMILIAPROD", "JaPesqFProd", "mListaFProd", "Categoriafam", BackOffice, "Categoria_r", "OID", "Nome", "OID",
         true, false, "Seleção de Família de Produtos", "Família", "Famílias selecionadas"},
        {"ATIVIDADES", "JaPesqAtivi", "mListaAtivi", "tbAtivicad", General, "Atividades", "CodAtiv", "Descricao",
         "CodAtiv", false, false, "Seleção de Atividades", "Atividades", "Atividades selecionadas"},
        {"DISPONIBILIDADE", "JaPesqDisp", "mListaDisp", "Disponibilidade", BackOffice, "Disponibilidade", "oid", "nome",
         "oid", true, false, "Seleção de Disponibilidade", "Disponibilidade", "Disponibilidades Selecionadas"},
        {"MEDIDAPROD", "JaPesqMedProd", "mListaMedProd", "MedidaProd", BackOffice, "MedidaProd", "oid", "nome", "oid",
         true, false, "Seleção de Medidas de Produtos", "Medidas", "Medidas Selecionadas"},
        {"PESQNOTAFISCAL", "glJaPesqNF", "gcListaNF"},
        {"MONTADORA", "JaPesqMon", "mListaMon", "TabTranFat", Company, "Montadora", "CodTran", "Nome", "CodTran", true,
         false, "Seleção de Montadoras", "Montadora", "Montadoras selecionadas"},
        {"PRESTADOR", "JaPesqPrest", "mListaPrest", "Prestador", BackOffice, "Prestador", "oid", "NomePrestador", "oid",
         true, false, "Seleção de Prestador de Serviços", "Prestador", "Prestador Selecionado"},
        {"SERVICO", "JaPesqServ", "mListaServ", "cadtextcad", General, "Servico", "codpro", "Descr", "codpro", false,
         false, "Seleção de Serviços", "Serviços", "Serviço Selecionado"},
        {"FUNCIONARIO", "JaPesqFunc", "mListaFunc", "Funcionario", BackOffice, "Funcionario", "oid", "Nome", "oid", true,
         false, "Seleção de Funcionários", "Funcionários", "Funcionário Selecionado"},
        {"FILIAL", "JaPesqFil", "mListaFil", "FilialCad", BackOffice, "curTmpFilialLista", "Filial", "Nome", "Filial",
         false, false, "Seleção de Filiais", "Filiais", "Filial Selecionada"},
        {"ADMINISTRADORAS", "JaPesqAdm", "gcListaAdm", "Administradora_R", BackOffice, "curAdmCartao", "AdmCartao", "Nome",
         "OID", true, false, "Seleção de Administradoras", "Administradoras", "Administradora(s) Selecionada(s)"},
        {"CAIXAS", "JaPesqCxa", "gcListaAdm", "CaixaBancaria_R", BackOffice, "curCaixas", "Caixa", "Nome", "OID", true,
         false, "Seleção de Caixas", "Caixas", "Caixa(s) Selecionado(s)"},
        {"TRAÇO", "JaPesqTraco", "gcListaTraco", "Traco", BackOffice, "curTraco", "Traço", "CodTraco", "CodTraco", false,
         false, "Seleção de Traços", "Traços", "Traços(s) Selecionado(s)"},
        {"TIPODEDOCUMENTO", "JaPesqTDoc", "mListaTDoc", "TipoDeDocumento_R", BackOffice, "curDocumento", "OID", "Nome",
         "OID", true, false, "Seleção de Tipos de Documentos", "Tipos de Documentos", "Tipos de Documentos selecionados"},
        {"LOTE", "JaPesqLote", "mListaLote", "Lote", Company, "Lote", "''", "Lote", "Lote", false, false,
         "Seleção de Lote", "Lotes", "Lotes selecionados"},
        {"CONTAGERENCIAL", "JaPesqCtaGer", "mListaCtaGer", "ContaContabil_R", BackOffice, "curContaGerencial",
         "CodigoReduzido", "Nome", "HierarquiaMascara", false, false, "Seleção de Contas Gerenciais", "Contas Gerenciais",
         "Contas Gerenciais selecionadas", KindExtras::ManagementAccounts},
        {"TRANSPORTADORA", "JaPesqTrans", "mListaTrans", "Transportadora", Company, "curTransportadora", "Transportadora",
         "Nome", "CodTran", false, false, "Seleção de Transportadoras / Motoristas", "Transportadora",
         "Transportadora(s) Selecionada(s)"},
    };
    // clang-format on
    return kinds;
}

// Finds the row whose word the given one begins with, so longer forms are accepted: "Vendedor" and
// "vendedores" both reach VENDEDO. The pointer leads into the static table: it stays valid until
// the program ends, and the caller must not delete it. Blanks are not trimmed, so " CLIENTE" finds
// nothing, and neither does an empty word.
const SelectionKind* findSelectionKind(const QString& word)
{
    // The comparison below heeds case, so the words in the table must be upper-case. Accents count
    // too: "traço" becomes "TRAÇO" and is found, "traco" is not. QString reads literals as UTF-8,
    // so the source must stay in that encoding for this row to match.
    const QString upper = word.toUpper();
    // The first match wins. No word in the table begins with another one, so the present order
    // does not matter, but a new word that extends an existing one must stand before it: a row
    // PRODUTOX placed after PRODUTO would never be reached. PESQNOTAFISCAL and NOTAFISCAL do not
    // clash, because just the beginning is compared.
    for (const SelectionKind& kind : selectionKinds())
        if (upper.startsWith(kind.word))
            return &kind;
    // An unknown word gives a null pointer, which the caller must test before it passes the kind
    // on by reference.
    return nullptr;
}

// The names come from the kind's row, except for the destination branch. The kind should be the
// one found for this same word, since the two are not checked against each other.
KindVariables variablesOf(const SelectionKind& kind, const QString& word)
{
    // "FilialDestino" begins with FILIAL and so finds the branch row. Its own pair of names lets a
    // report keep a list of issuing branches and one of destination branches side by side; with
    // the row's names the second selection would share the variables of the first. For other kinds
    // the word is not looked at.
    if (kind.word == "FILIAL" && word.toUpper().startsWith("FILIALDESTINO"))
        return {"JaPesqFilDest", "mListaFilDest"};
    // "Filial" ends here with JaPesqFil and mListaFil, as does a longer word such as "Filiais de
    // origem" never would, since it does not begin with FILIAL.
    return {kind.guard, kind.result};
}

} // namespace korvel
