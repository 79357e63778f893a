#pragma once

// Products by code or reference, product classes, the categories of a supplier, and the standard texts.

#include "framework/controls/choices.h"
#include "framework/query/editors.h"
#include "lookups/patterns/lookup.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// A product of `PRODUTOCAD`, left in the cursor `Produto`. It names products by code, or by reference when the
/// host asks with `lVerChaveMovim` and the company moves goods by reference. A code is padded with zeros to five
/// digits; with check digits, a sixth digit must be the code's. F3 on the empty box opens the product register, F4
/// the product query that the host gives.
class tproduto : public Lookup {
public:
    explicit tproduto(Workstation& ws, bool lVerChaveMovim = false);

    tedittext TxtCodPro{ws};
    tlabel lblDescr;
    /// The code or reference last accepted.
    QString value;
    /// The product query: the code of the product chosen, or empty.
    std::function<QString()> KorCsEst;

protected:
    bool take(const QString& text) override;
    void forget() override;
    void showReference() override;

private:
    bool isByReference() const;
    QString keyColumn() const { return isByReference() ? "CODINTERNO" : "CODPRO"; }
    bool read(const QString& key);
    bool pickInRegister();
    bool pickInQuery();

    const bool lVerChaveMovim_;
};

/// The product register's least form: the products by code and description, leaving `Produto` on the one chosen.
bool CadwProd(Workstation& ws);

/// Which product classes a class lookup takes.
enum class ClassKinds { Both, Synthetic, Analytic };

/// A product class of `CLASSIFCAD` by its code, typed without the separators of its structure. F3 opens the tree
/// of every class, at any time.
class tclasse : public Lookup {
public:
    explicit tclasse(Workstation& ws, ClassKinds ClasseAnaliticaSintetica = ClassKinds::Both);

    tlabel Tlabel2{"Classe:"};
    tedittext txtClasse{ws};
    tlabel TlabelClasse;

protected:
    bool take(const QString& text) override;
    void forget() override;
    void showReference() override;

private:
    Cursor read(const QString& code, bool ofKind);
    bool pickInTree();

    const ClassKinds kinds_;
};

/// The categories under a root with which a supplier is classified: the combo's value is the name chosen, and the
/// list, `Nome` and `OID`, stays under the alias. Delete empties it.
class SupplierCategories : public PickList {
protected:
    struct Kind {
        QString caption;
        QString alias;
        Oid root;
        ListSource::Closing closing = ListSource::Closing::Always;
    };

    SupplierCategories(Workstation& ws, const Kind& kind, Oid supplier);

    /// The supplier of a product, or none.
    static Oid supplierOf(Workstation& ws, const QString& product);
};

class tfamilia : public SupplierCategories {
public:
    tfamilia(Workstation& ws, Oid OIDFornecedor);
    tcombobox TcomboFamilia{ws, tcombobox::Style::List};
};

class tlinha : public SupplierCategories {
public:
    tlinha(Workstation& ws, Oid OIDFornecedor);
    tcombobox TcomboLinha{ws, tcombobox::Style::List};
};

class tmedida : public SupplierCategories {
public:
    tmedida(Workstation& ws, Oid OIDFornecedor);
    tcombobox TcomboMedida{ws, tcombobox::Style::List};
};

/// The gauges of the supplier of a product.
class tbitola : public SupplierCategories {
public:
    tbitola(Workstation& ws, const QString& CodProFor);
    tcombobox tCboBitola{ws, tcombobox::Style::List};
};

/// The shades of the supplier of a product.
class ttonalidade : public SupplierCategories {
public:
    ttonalidade(Workstation& ws, const QString& CodProFor);
    tcombobox tCboTonalidade{ws, tcombobox::Style::List};
};

/// The categories below one, each valued by its OID: every descendant, itself included, or only its children.
/// The rows stay in `CursorInterno`.
class tcategoria : public tcombobox {
public:
    tcategoria(Workstation& ws, Oid OidCategoria, bool Descendentes = true);
};

/// The categories under `oidsub`, at any depth, with which the object `oidpai` is classified, each valued by its
/// OID. The rows stay in `CursorInterno`.
class tcategoriasub : public tcombobox {
public:
    tcategoriasub(Workstation& ws, Oid oidpai, Oid oidsub);
};

/// A standard text of `CADTEXTCAD`, valued by its code. Delete empties it.
class ttextopadrao : public Container {
public:
    explicit ttextopadrao(Workstation& ws);
    ~ttextopadrao() override;

    tlabel TLABEL1{"Texto Padrão:"};
    tcombobox tcombotextopadrao{ws, tcombobox::Style::List};

private:
    const bool AbertoAqui;
};

} // namespace korvel
