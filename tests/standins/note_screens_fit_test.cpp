#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

#include <QScreen>
#include <QScrollArea>

namespace korvel::test {
namespace {

/// The whole widget is on the screen, and no frame around it cuts it.
bool isInSight(const QWidget& widget)
{
    const QWidget& window = *widget.window();
    if (!window.screen()->availableGeometry().contains(window.frameGeometry()))
        return false;
    for (const QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget())
        if (!outer->rect().contains(QRect{widget.mapTo(outer, QPoint{}), widget.size()}))
            return false;
    return true;
}

bool scrolls(const QWidget& widget)
{
    for (const QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget())
        if (qobject_cast<const QScrollArea*>(outer))
            return true;
    return false;
}

/// The tests' display is smaller than the screens: 800 × 600.
class NoteScreensFitTest : public StoreTest {
protected:
    NoteScreensFitTest() { prepareNoteContext(ws); }

    /// Every button that does not scroll is in sight, and every field that is out of it scrolls.
    void expectAllReachable()
    {
        user.check([this] {
            for (Field* field : fieldsOf(user.form())) {
                const QWidget& widget = field->widget();
                if (!widget.isVisibleTo(&user.form()))
                    continue;
                const QString name =
                    widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
                if (dynamic_cast<Command*>(field) && !scrolls(widget))
                    EXPECT_TRUE(isInSight(widget)) << name.toStdString();
                else
                    EXPECT_TRUE(isInSight(widget) || scrolls(widget)) << name.toStdString();
            }
        });
    }

    /// The field that Tab reached from the one clicked is in sight.
    void expectTabBringsIntoSight(const QString& from, const QString& to)
    {
        user.click(from).press(Qt::Key_Tab).expectFocus(to).check([this, to] {
            EXPECT_TRUE(isInSight(user.form().currentField()->widget())) << to.toStdString();
        });
    }

    FormDriver user;
};

TEST_F(NoteScreensFitTest, TheEntryNoteScrollsToEveryFieldAndKeepsItsButtonsInSight)
{
    user.expectForm("Nota Fiscal de Entrada");
    expectAllReachable();
    expectTabBringsIntoSight("Pedido", "Nota");
    user.press(Qt::Key_Escape);
    KorwEntr(ws, {});
}

TEST_F(NoteScreensFitTest, TheExitNoteScrollsToEveryFieldAndKeepsItsButtonsInSight)
{
    user.expectForm("Nota Fiscal de Saída");
    expectAllReachable();
    expectTabBringsIntoSight("Placa", "UF do veículo");
    user.press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

} // namespace
} // namespace korvel::test
