#include "sales/quotes/quote_grid.h"

#include "framework/protocol/keyboard.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvel {
namespace {

void bindShortcuts(Workstation& ws, const std::function<void()>& addLine, const std::function<void()>& deleteLine)
{
    Keyboard& keyboard = ws.component<Keyboard>();
    keyboard.setHotKey(Qt::CTRL | Qt::Key_Insert, addLine);
    keyboard.setHotKey(Qt::Key_F2, addLine);
    keyboard.setHotKey(Qt::CTRL | Qt::Key_Delete, deleteLine);
    keyboard.setHotKey(Qt::Key_F4, deleteLine);
}

QString codeOfNextLine(Cursor& lines)
{
    const KeepRow keep{lines};
    if (!lines.atEnd())
        lines.skip();
    return lines.text("CODINTERNO");
}

void deleteLineUndisturbed(Workstation& ws, QuoteForm& form)
{
    bindShortcuts(ws, {}, {});
    const auto bindAgain = qScopeGuard([&ws, &form] {
        bindShortcuts(
            ws, [&form] { form.cmdaddProduto(); }, [&ws, &form] { fRetornarProxProduto(ws, form); });
    });
    form.DelProduto();
}

} // namespace

void fRetornarProxProduto(Workstation& ws, QuoteForm& form)
{
    if (!form.glcontroleatalhogrid)
        return;
    const QScopedValueRollback running{form.glcontroleatalhogrid, false};

    const QString next = codeOfNextLine(ws.areas["tmpIGrdOrc"]);
    deleteLineUndisturbed(ws, form);

    // Past the end, the next F4 would find nothing to delete.
    Cursor& lines = ws.areas["tmpIGrdOrc"];
    const int leftOn = lines.rowNumber();
    if (!lines.locate("CODINTERNO", next))
        lines.goTo(leftOn);
}

} // namespace korvel
