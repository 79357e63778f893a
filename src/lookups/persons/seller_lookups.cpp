/*
 * Sets up the boxes that look up sellers and buyers by short codes. Each class tells `CodeLookup`
 * which work area, file and columns to use, and overrides `normalised` to bring an entry to the
 * stored width. `tvendedor` adds a list of sellers by name, and its `openCodes` makes sure that
 * the orders for it exist. `tvendedorsalmira` inherits all that and changes only the picture and
 * the way a code is filled.
 */
#include "lookups/persons/seller_lookups.h"

#include "datalayer/format/formatting.h"
#include "framework/procura/procura.h"
#include "platform/value/text.h"

namespace korvel {

tvendedor::tvendedor(Workstation& ws)
    : CodeLookup{ws,
                 {.caption = "Vendedor:", .miss = "Código de Vendedor inválido!", .restoresSelection = true},
                 {.alias = "Vendedo",
                  .file = "Vendedo.cad",
                  .unavailable = "Arquivo de Vendedores não está disponível!",
                  .codeColumn = "CodVend",
                  .nameColumn = "Nome",
                  .width = 5}}
{
    // The conditions are tested from left to right, so the list opens only for F3 on an empty box.
    // `search` returns true even when the list is cancelled.
    txtCodVen.onKey = [this](QKeyCombination key) { return key == Qt::Key_F3 && entry().isEmpty() && search(); };
    place(txtCodVen);
}

/// The list by name needs both orders, whichever the host left.
Cursor* tvendedor::openCodes()
{
    Cursor* sellers = CodeLookup::openCodes();
    if (!sellers)
        return nullptr;
    // Compared without regard to case, so an index that the host named "codvend" is not added a
    // second time.
    const auto hasOrder = [sellers](const QString& name) {
        return std::ranges::any_of(
            sellers->indexes(), [&](const IndexTag& tag) { return tag.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    if (!hasOrder("CodVend"))
        sellers->addIndex("CodVend", {"CodVend"});
    if (!hasOrder("NOME"))
        sellers->addIndex("NOME", {"Nome"});
    return sellers;
}

QString tvendedor::normalised(const QString& text) const
{
    // Goes through the number, so "42" and "042" both become "00042". The 5 must agree with
    // `.width` in the constructor.
    return StrZero(Decimal{leadingInteger(text.trimmed())}, 5);
}

/// A refresh takes the box's code as the one confirmed; an empty box leaves it as it was.
void tvendedor::showReference()
{
    if (!openCodes())
        return;
    if (!entry().isEmpty())
        value = entry();
    showName();
}

bool tvendedor::search()
{
    const KeepSelection keep{ws.areas};
    Cursor* sellers = openCodes();
    if (!sellers)
        return true;
    // The work area is shared with the host, so its order is noted here and put back after the
    // list, whether or not a seller was picked.
    const int order = sellers->order();
    sellers->setOrder("NOME");
    sellers->goTop();
    if (Procura(ws, *sellers, "Vendedo", {{"CodVend", "Código", true}, {"Nome", "Nome", true}})) {
        lblDescr.setText(sellers->trimmed("Nome"));
        txtCodVen.setValue(sellers->trimmed("CodVend"));
        // Whatever asks for the last key now sees Return instead of the F3 that opened the list.
        ws.component<Keyboard>().setLastKey(Qt::Key_Return);
    }
    sellers->setOrder(order);
    return true;
}

tvendedorsalmira::tvendedorsalmira(Workstation& ws) : tvendedor{ws}
{
    txtCodVen.setPicture("!!!!!");
}

QString tvendedorsalmira::normalised(const QString& text) const
{
    // Fills the text itself, not its number, so letters are kept: "a7" becomes "000A7".
    return StrZero(text.toUpper(), 5);
}

tcomprad::tcomprad(Workstation& ws)
    : CodeLookup{
          ws,
          {.caption = "Comprador:", .miss = "Comprador não cadastrado!", .movesOn = true, .restoresSelection = true},
          {.alias = "Comprad",
           .file = "Comprad.cad",
           .unavailable = "Arquivo de Compradores não está disponível!",
           .codeColumn = "CodComp",
           .nameColumn = "Nome",
           .width = 2}}
{
    place(CboComprad);
}

QString tcomprad::normalised(const QString& text) const
{
    // As for sellers, but two wide: "7" becomes "07".
    return StrZero(Decimal{leadingInteger(text.trimmed())}, 2);
}

} // namespace korvel
