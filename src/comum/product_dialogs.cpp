/*
 * Runs two dialogs on top of the product list and gets their data from the functions in
 * product_query.h. Both forms read what they show in the constructor, so run() works on data that
 * is already there. The first hands its choice back by moving or extending the `CurProd` list
 * itself, not through a return value; the second changes no data.
 */
#include "comum/product_dialogs.h"

#include "comum/product_query.h"
#include "framework/framework.h"

namespace korvel {
namespace {

class SimilarProductsForm : public frmdlg {
public:
    // `CurProd` must be open, because the list is taken by reference and its current row names the
    // product. list_ is declared before similar_, which is read through it, and that order must
    // stay.
    explicit SimilarProductsForm(Workstation& ws)
        : frmdlg{ws, "Produtos Similares", "KorCSimi"}, list_{ws.areas["CurProd"]}, similar_{similarProducts(
                                                                                        ws, list_.text("CodPro"))}
    {
        setClosable(false);
        code_.setEnabled(false);
        code_.setValue(list_.trimmed("CodInterno"));
        description_.setText(list_.trimmed("Descr"));
        gridfSimilar_.setCursor(similar_, {{.field = "Produto", .title = "Produto", .width = 12},
                                           {.field = "Descr", .title = "Descrição", .width = 30},
                                           {.field = "Und", .title = "Unid"},
                                           {"Preco", "Preço Unitário", "9,999,999.99", 12}});
        gridfSimilar_.onDoubleClick = [this] { position(); };
        posicionar_.onClick = [this] { position(); };
        arrange(*this, vertical({horizontal({"Produto:", code_, description_, stretch()}), growing(gridfSimilar_),
                                 horizontal({stretch(), posicionar_, retornar_})}));
        gridfSimilar_.focus();
    }

private:
    // With no similar product there is nothing to go to, and the dialog just closes.
    void position()
    {
        if (!similar_.isEmpty())
            goToProduct(ws, list_, similar_.text("CodPro"));
        release();
    }

    Cursor& list_;
    Cursor similar_;
    txt code_{ws};
    lbl description_;
    grd gridfSimilar_{ws};
    cmd posicionar_{ws, "\\<Posicionar"};
    cmdcancelar retornar_{ws, "Reto\\<rnar"};
};

/// "OK" is the only way out.
class TechnicalTextForm : public tform {
public:
    TechnicalTextForm(Workstation& ws, const QString& product) : tform{ws, "Texto Técnico", "KorTextoTecnico"}
    {
        const QStringList lines = technicalTextLines(storedTechnicalText(ws, product), ws.branch.mTamDesPro);
        std::vector<Layout> shown;
        // The text decides how many boxes show: at width 40 it gives 9 lines, so boxes 10 to 15
        // stay hidden, and the ninth box has 30 characters, the rest of 350. technicalTextLines
        // gives at most as many lines as there are boxes.
        for (qsizetype line = 0; line < std::ssize(boxes_); ++line) {
            Editor& box = boxes_[line];
            box.setEnabled(false);
            box.setShown(line < lines.size());
            if (line < lines.size()) {
                box.setLength(static_cast<int>(lines[line].size()));
                box.setColumns(std::max(static_cast<int>(lines[line].size()), 1));
                box.setValue(lines[line]);
                shown.emplace_back(box);
            }
        }
        Tbuttonok1_.onClick = [this] { release(); };
        arrange(*this, vertical({group("", vertical(shown)), horizontal({stretch(), Tbuttonok1_, stretch()})}));
    }

private:
    std::array<tedittext, 15> boxes_{tedittext{ws}, tedittext{ws}, tedittext{ws}, tedittext{ws}, tedittext{ws},
                                     tedittext{ws}, tedittext{ws}, tedittext{ws}, tedittext{ws}, tedittext{ws},
                                     tedittext{ws}, tedittext{ws}, tedittext{ws}, tedittext{ws}, tedittext{ws}};
    tbuttonok Tbuttonok1_{ws};
};

} // namespace

void KorCSimi(Workstation& ws)
{
    SimilarProductsForm form{ws};
    form.run();
}

void KorTextoTecnico(Workstation& ws, const QString& tcCodPro)
{
    // Declared before the form, so it is destroyed after it and outlasts the reads that the form
    // makes.
    const KeepSelection keep{ws.areas};
    TechnicalTextForm form{ws, tcCodPro};
    form.run();
}

} // namespace korvel
