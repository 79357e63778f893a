#include "standins/register/product_register.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/framework.h"
#include "noteentry/header/register_checks.h"
#include "noteentry/purchasing/catalogue_mirror.h"
#include "standins/host_fields.h"

namespace korvel {
namespace {

class ProductRegister : public tform {
public:
    explicit ProductRegister(Workstation& ws) : tform{ws, "Cadastro de Produtos", "cadwprod"}
    {
        classCode_.setLength(14);
        classDescription_.setLength(35);
        code_.setLength(5);
        description_.setLength(35);
        productClass_.setLength(14);
        // A product's class must be one of the register, at the level of the code typed.
        bindRule(productClass_, productClassCode_,
                 [this, &ws] { return vclasses(ws, classField_, productClassCode_); });
        for (Editor* unit : {&unid1_, &unid2_, &unid3_})
            unit->setLength(3);
        code_.onValid = [this, &ws] {
            if (!isProductCode(code_.trimmed())) {
                aviso(ws, "O código do produto tem só algarismos.");
                return Verdict::Refuse;
            }
            load();
            return Verdict::Accept;
        };
        saveClass_.onClick = [this] { saveClass(); };
        saveProduct_.onClick = [this] { saveProduct(); };
        close_.isCancel = true;
        close_.onClick = [this] { release(); };
        status_.setColumns(50);

        arrange(
            *this,
            vertical(
                {group("Classe", vertical({table({{"Classe", classCode_}, {"Descrição da classe", classDescription_}}),
                                           horizontal({stretch(), saveClass_})})),
                 group("Produto", vertical({table({{"Código", code_, "Classe do produto", productClass_},
                                                   {"Descrição", description_},
                                                   {"Unidade", unid1_},
                                                   {"Segunda unidade", unid2_, "Fator da segunda", factor2_},
                                                   {"Terceira unidade", unid3_, "Fator da terceira", factor3_}}),
                                            horizontal({stretch(), saveProduct_})})),
                 status_, horizontal({stretch(), close_})}));
    }

private:
    /// Products are numbered; an empty code is no product yet.
    static bool isProductCode(const QString& code)
    {
        return std::ranges::all_of(code, [](QChar character) { return character >= '0' && character <= '9'; });
    }

    /// Shows the product typed as it is recorded, and keeps what it was for the purchasing mirror. A code that is
    /// not recorded starts a blank product, so that nothing of the one before is saved under it.
    void load()
    {
        former_ = {};
        if (code_.trimmed().isEmpty())
            return;
        const QString code = StrZero(code_.trimmed(), 5);
        code_.setValue(code);
        const Cursor product = query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODPRO = ?", code});
        if (product.isEmpty())
            return clearProduct();
        former_ = {product.trimmed("UNID1"), product.trimmed("UNID2"), product.trimmed("UNID3"),
                   product.trimmed("CLASPROD")};
        description_.setValue(product.trimmed("DESCR"));
        productClass_.setValue(former_.clasprod.value_or(""));
        unid1_.setValue(former_.unid1);
        unid2_.setValue(former_.unid2);
        unid3_.setValue(former_.unid3);
        factor2_.setValue(product.number("FACONV"));
        factor3_.setValue(product.number("FACONV3"));
    }

    void clearProduct()
    {
        for (Editor* box : {&description_, &productClass_, &unid1_, &unid2_, &unid3_})
            box->setValue("");
        productClassCode_.clear();
        factor2_.setValue(Decimal{});
        factor3_.setValue(Decimal{});
    }

    /// Gives the focus to the first box that keeps the product from being saved, after saying why.
    bool isComplete()
    {
        const auto refuse = [this](Editor& box, const char* message) {
            aviso(ws, message);
            box.focus();
            return false;
        };
        if (!isProductCode(code_.trimmed()))
            return refuse(code_, "O código do produto tem só algarismos.");
        if (productClass_.trimmed().isEmpty())
            return refuse(productClass_, "Informe a classe do produto.");
        // A further unit is so many of the first: a factor of 0 or less would turn any quantity into none.
        for (auto [unit, factor] : {std::pair{&unid2_, &factor2_}, std::pair{&unid3_, &factor3_}}) {
            const Decimal value = factor->value().number();
            if (value < 0 || (!unit->trimmed().isEmpty() && value <= 0))
                return refuse(*factor, "O fator de conversão da unidade deve ser maior que zero.");
        }
        return true;
    }

    void saveClass()
    {
        const QString code = classCode_.trimmed();
        if (code.isEmpty())
            return classCode_.focus();
        const ColumnValues values{{"DESCR", classDescription_.trimmed()}};
        if (korvel::update(ws, ws.nhEmpresa, "CLASSIFCAD", values, {"CLASPROD = ?", code}).rows == 0)
            insert(ws, ws.nhEmpresa, "CLASSIFCAD", {{"CLASPROD", code}, {"DESCR", classDescription_.trimmed()}});
        fGerarClasProdCategoria(ws, code, classDescription_.value().text());
        // The classes that the product's class is checked against are read again with this one.
        ws.areas.close("classif");
        status_.setText("Classe " + code + " gravada.");
    }

    void saveProduct()
    {
        const QString code = code_.trimmed();
        if (code.isEmpty())
            return code_.focus();
        if (!isComplete())
            return;
        const ColumnValues values{{"DESCR", description_.trimmed()}, {"CLASPROD", productClass_.trimmed()},
                                  {"UNID1", unid1_.trimmed()},       {"UNID2", unid2_.trimmed()},
                                  {"UNID3", unid3_.trimmed()},       {"FACONV", factor2_.value()},
                                  {"FACONV3", factor3_.value()}};
        const bool isNew = !former_.clasprod;
        if (isNew) {
            ColumnValues row{{"CODPRO", code}};
            row.insert(row.end(), values.begin(), values.end());
            insert(ws, ws.nhEmpresa, "PRODUTOCAD", row);
        } else
            korvel::update(ws, ws.nhEmpresa, "PRODUTOCAD", values, {"CODPRO = ?", code});
        fGerarProdutoInsumo(ws, code, description_.value().text(), productClass_.trimmed(), former_);
        status_.setText("Produto " + code + " gravado.");
        load();
    }

    Editor classCode_{ws, "", "@!"};
    Editor classDescription_{ws};
    tbutton saveClass_{ws, "Gravar \\<classe"};

    Editor code_{ws, "", "@!"};
    Editor productClass_{ws, "", "@!"};
    QString productClassCode_;
    ClassField classField_;
    Editor description_{ws};
    Editor unid1_{ws, "", "@!"};
    Editor unid2_{ws, "", "@!"};
    Editor factor2_{ws, 0, "99,999.999"};
    Editor unid3_{ws, "", "@!"};
    Editor factor3_{ws, 0, "99,999.999"};
    tbutton saveProduct_{ws, "Gravar \\<produto"};

    tlabel status_;
    tbutton close_{ws, "\\<Fechar"};
    /// The product as recorded before this edit; no class for a new one.
    FormerProduct former_;
};

} // namespace

void cadwprod(Workstation& ws, const OutsidePrograms::Arguments&)
{
    ProductRegister{ws}.run();
}

} // namespace korvel
