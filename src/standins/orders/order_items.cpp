/*
 * Runs a form over one order, with its state in two records and the product code as typed. Leaving
 * the order box reads the order's items and route into those records, and the boxes, names and
 * grid show them from there. A product goes through the check first and is then added to the list
 * from what the check left in item_. The typed code marks whether a product is in hand: a refusal
 * and an addition both empty it.
 */
#include "standins/orders/order_items.h"

#include "datalayer/sql/sql.h"
#include "framework/framework.h"
#include "noteentry/header/register_checks.h"
#include "standins/host_fields.h"
#include "standins/notes/note_host.h"

namespace korvel {
namespace {

class OrderItems : public tform {
public:
    explicit OrderItems(Workstation& ws) : tform{ws, "Itens do Pedido", "PedwItem"}
    {
        item_.mfilial = ws.branch.mFilUsua;
        // The list has its columns before any order is loaded, so that the grid can be bound to it
        // and load() has a layout to copy.
        item_.itensped = Cursor{{Column::text("filial", 2), Column::integer("numped"), Column::text("codpro", 5),
                                 Column::text("descr", 35)}};

        branchBox_.bind(item_.mfilial);
        branchBox_.setLength(2);
        orderBox_.bind(item_.mnumped);
        // Any number is accepted: one that is not found just leaves the list and the route empty.
        orderBox_.onValid = [this] {
            load();
            return Verdict::Accept;
        };
        routeBox_.setLength(2);
        bindRule(routeBox_, route_.mroteiro, [this, &ws] {
            // The check gets a copy of the text, because it is also handed route_, the record that
            // holds the text itself.
            const QString typed = route_.mroteiro;
            return vRote(ws, route_, typed);
        });
        productBox_.setLength(16);
        // The box keeps the code as typed, with its digit, so that it passes again when it is gone over; a refused
        // one is emptied.
        bindRule(productBox_, typedProduct_, [this, &ws] {
            const bool accepted = VProPedPC(ws, item_, typedProduct_);
            if (!accepted)
                typedProduct_.clear();
            return accepted;
        });
        items_.setCursor(item_.itensped, {{"codpro", "Produto"}, {"descr", "Descrição"}});
        items_.setObjectName("Itens do pedido");
        items_.setLines(6);
        items_.tabStop = false;
        addItem_.onClick = [this] { addItem(); };
        close_.isCancel = true;
        close_.onClick = [this] { release(); };
        // Returning true marks the key as taken. F5 goes through the button, so that key and click
        // share one path.
        onKey = [this](QKeyCombination key) {
            if (key != Qt::Key_F5)
                return false;
            addItem_.press();
            return true;
        };

        arrange(*this, vertical({table({{"Filial", branchBox_, "Pedido", orderBox_},
                                        {"Roteiro", horizontal({routeBox_, routeName_})},
                                        {"Produto", horizontal({productBox_, productName_})}}),
                                 items_, horizontal({stretch(), addItem_, close_})}));
    }

private:
    /// The order's items as recorded, and its route.
    void load()
    {
        Cursor recorded = query(ws, ws.nhEmpresa,
                                {"select i.FILIAL as filial, i.NUMPED as numped, i.CODPRO as codpro, p.DESCR as descr "
                                 "from ITEMCLICAD i left join PRODUTOCAD p on p.CODPRO = i.CODPRO "
                                 "where i.FILIAL = ? and i.NUMPED = ? order by i.ITEM",
                                 item_.mfilial, item_.mnumped});
        // The rows are copied into a cursor with the list's own columns, so that the list keeps
        // the layout set in the constructor whatever types and widths the query gives.
        Cursor items{item_.itensped.columns()};
        for (const Row& row : recorded)
            items.appendFrom(row);
        // The rows are replaced inside the same cursor, the one the grid was bound to.
        item_.itensped.replaceRows(std::move(items));
        item_.itensped.goTop();
        const Cursor order =
            query(ws, ws.nhEmpresa,
                  {"select CODROTE from PEDICLICAD where FILIAL = ? and NUMPED = ?", item_.mfilial, item_.mnumped});
        // A missing order clears the route too, so that the previous order's route does not stay
        // on the screen. The route's name is emptied in both cases, since it described the earlier
        // route.
        route_.mroteiro = order.isEmpty() ? QString{} : order.trimmed("CODROTE");
        route_.mdescrot.clear();
        refresh();
    }

    void addItem()
    {
        // Without this test, F5 pressed twice would add a second line with an empty product, as
        // the first press clears the one in hand.
        if (typedProduct_.trimmed().isEmpty())
            return productBox_.focus();
        item_.itensped.goBottom();
        // The code added is item_.mcodpro, not the typed text, which may still carry its digit.
        item_.itensped.append(
            {{"filial", item_.mfilial}, {"numped", item_.mnumped}, {"codpro", item_.mcodpro}, {"descr", item_.mdescr}});
        // These three are cleared together: a typed code left behind would let the next F5 through
        // with no product in item_.
        item_.mcodpro.clear();
        item_.mdescr.clear();
        typedProduct_.clear();
        refresh();
        productBox_.focus();
    }

    // The records stand before the boxes because members are built in the order declared, and
    // routeName_ and productName_ are given fields of these records when they are built.
    OrderItemField item_;
    RouteField route_;
    QString typedProduct_;

    Editor branchBox_{ws, "", "99"};
    Editor orderBox_{ws, 0, "99999999"};
    Editor routeBox_{ws, "", "@!"};
    ShownText routeName_{route_.mdescrot, 40};
    Editor productBox_{ws, "", "@!"};
    ShownText productName_{item_.mdescr, 35};
    Grid items_{ws};
    tbutton addItem_{ws, "\\<Incluir item (F5)"};
    tbutton close_{ws, "\\<Fechar"};
};

} // namespace

void orderItems(Workstation& ws, const OutsidePrograms::Arguments&)
{
    OrderItems{ws}.run();
}

} // namespace korvel
