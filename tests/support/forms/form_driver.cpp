/*
 * Plays queued steps into the program's windows as mouse and key events. A timer keeps calling
 * `advance`, which runs the first step once the program waits for input; the step looks up its
 * target among the visible widgets, turns it into a widget and a point, and sends the event
 * through the window. A helper that cannot do its part throws `StepFailure`, which `advance`
 * catches and passes to `giveUp`. From then on the driver plays nothing more and releases the
 * forms that still come up, so that the test ends instead of hanging.
 */
#include "support/forms/form_driver.h"

#include "framework/application.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <map>

namespace korvel::test {
namespace {

// Counted from the start of the last step, or from the making of the driver, and looked at only
// for a step that has a condition.
constexpr int patienceInMilliseconds = 5000;

/// A step that cannot be done.
struct StepFailure {
    QString reason;
};

/// Thrown through the program when a form will not close.
struct Abandoned {};

tform* frontForm()
{
    // Any visible form will do to reach the workstation; its form stack then tells which form is
    // in front.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<tform*>(window); form && form->isVisible())
            return form->ws.component<FormStack>().activeForm();
    return nullptr;
}

/// Where input goes: an open menu or list, else the form in front, else any window.
QWidget& frontWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return *popup;
    if (tform* form = frontForm())
        return *form;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowType() != Qt::ToolTip)
            return *window;
    throw StepFailure{"no window is open"};
}

QString withoutMnemonic(QString text)
{
    // Keeps the character after each ampersand: "&Fechar" becomes "Fechar", and "A && B" becomes
    // "A & B".
    static const QRegularExpression mnemonic{"&(.)"};
    return text.replace(mnemonic, "\\1");
}

QString captionOf(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return withoutMnemonic(button->text());
    // Qt reads an ampersand as a mnemonic only in a label with a buddy; any other label shows it
    // as it is.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->buddy() ? withoutMnemonic(label->text()) : label->text();
    return {};
}

/// Without a form, the buttons of all windows count: a toolbar may float.
QWidgetList visibleWidgets()
{
    QWidgetList widgets = frontForm() ? frontForm()->findChildren<QWidget*>() : QApplication::allWidgets();
    // A widget with a hidden ancestor is not visible either, so the controls on the back pages of
    // a page frame drop out here.
    widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    return widgets;
}

QStringList visibleTexts()
{
    QStringList texts;
    for (const QWidget* widget : visibleWidgets()) {
        // The display text is what the screen shows, so a password box gives its mask characters
        // and not its content.
        if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            texts << box->displayText();
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            texts << combo->currentText();
        else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
            texts << memo->toPlainText();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            texts << frame->title();
        else if (const auto* grid = dynamic_cast<const Grid*>(widget))
            for (int line = 0; line < grid->lineCount(); ++line)
                for (int column = 0; column < grid->model()->columnCount(); ++column)
                    texts << grid->cellText(line, column);
        else
            texts << captionOf(*widget);
    }
    // Widgets without a caption would otherwise use up the places in the list that `missing`
    // prints.
    texts.removeAll(QString{});
    return texts;
}

QWidget* fieldAfter(QWidget& label)
{
    bool isPast = false;
    // Takes the first visible field behind the label in the order of `elementsOf`. A label that is
    // not itself among the elements leads to no field.
    for (Element* element : elementsOf(*label.window())) {
        if (isPast && dynamic_cast<Field*>(element) && element->widget().isVisible())
            return &element->widget();
        isPast = isPast || &element->widget() == &label;
    }
    return nullptr;
}

struct Spot {
    QWidget* widget;
    QPoint point;
};

Spot middleOf(QWidget& widget)
{
    // The viewport leaves out the headers and scroll bars, which a click in the middle of the
    // whole widget might hit.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        return {area->viewport(), area->viewport()->rect().center()};
    // A check box answers only on its mark and its caption.
    const bool isTicked = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
    // A box 200 wide and 20 high is clicked at 6, 10. Its middle at 100, 10 may lie to the right
    // of a short caption, where the click does nothing.
    return {&widget, isTicked ? QPoint{6, widget.height() / 2} : widget.rect().center()};
}

std::optional<Spot> itemNamed(QWidget& holder, const QString& name)
{
    // An item of a menu is named with or without the shortcut that it shows after a tab.
    if (auto* menu = qobject_cast<QMenu*>(&holder))
        for (QAction* action : menu->actions())
            if (const QString shown = withoutMnemonic(action->text());
                shown == name || shown.section('\t', 0, 0) == name)
                return Spot{menu, menu->actionGeometry(action).center()};
    if (auto* tabs = qobject_cast<QTabBar*>(&holder))
        for (int index = 0; index < tabs->count(); ++index)
            if (withoutMnemonic(tabs->tabText(index)) == name)
                return Spot{tabs, tabs->tabRect(index).center()};
    // A header is an item view too and shares its table's model, so it would find the text of a
    // cell and give a place that is not the cell's.
    if (auto* view = qobject_cast<QAbstractItemView*>(&holder); view && !qobject_cast<QHeaderView*>(view)) {
        // The search keeps to the column of its start index, the first one, and the recursive flag
        // takes it into the nested rows of a tree.
        const auto found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                Qt::MatchExactly | Qt::MatchRecursive);
        if (!found.isEmpty()) {
            // Must come before `visualRect`, which gives the item's place at the current scroll
            // position.
            view->scrollTo(found.front());
            return Spot{view->viewport(), view->visualRect(found.front()).center()};
        }
    }
    return std::nullopt;
}

QWidget* widgetNamed(const QString& name)
{
    // Held back until all widgets are seen, because a widget's own caption, tool tip or object
    // name wins over a label. With a label "Total" and a button "Total", the button is returned
    // even if the label comes first. A label that leads to no field leaves this null, so a later
    // one with the same text gets its turn.
    QWidget* labelled = nullptr;
    for (QWidget* widget : visibleWidgets()) {
        const bool isLabel = qobject_cast<QLabel*>(widget);
        if (isLabel && !labelled && captionOf(*widget) == name)
            labelled = fieldAfter(*widget);
        else if (widget->objectName() == name || widget->toolTip() == name || (!isLabel && captionOf(*widget) == name))
            return widget;
    }
    return labelled;
}

StepFailure missing(const QString& name)
{
    // Lists what could have been named instead, cut to the first sixty texts, since a full grid
    // alone may hold hundreds.
    return {"nothing is called \"" + name + "\" among: " + visibleTexts().mid(0, 60).join(" | ")};
}

Spot spotOf(const FormDriver::Target& target)
{
    if (target.widget)
        return middleOf(*target.widget);

    // With a menu or list open, only that popup and its children are searched. Otherwise a widget
    // of that name goes before an item inside a tab bar or list.
    QWidgetList holders = visibleWidgets();
    if (QWidget* popup = QApplication::activePopupWidget())
        holders = popup->findChildren<QWidget*>() << popup;
    else if (QWidget* widget = widgetNamed(target.name))
        return middleOf(*widget);
    for (QWidget* holder : holders)
        if (const auto spot = itemNamed(*holder, target.name))
            return *spot;
    throw missing(target.name);
}

Spot spotOf(Grid& grid, int line, int column)
{
    const QModelIndex cell = grid.model()->index(line, column);
    if (!cell.isValid())
        throw StepFailure{QString{"the grid has no cell %1, %2"}.arg(line).arg(column)};
    grid.scrollTo(cell);
    // Clipped to the viewport, so that the middle is in sight even in a wide column: a cell from 0
    // to 900 in a viewport 400 wide is clicked near 200, not at 450.
    return {grid.viewport(), grid.visualRect(cell).intersected(grid.viewport()->rect()).center()};
}

/// Through the window, as the system would send it.
void clickAt(const Spot& spot, Qt::MouseButton button, int times = 1)
{
    // A target given as a widget has skipped the search among the visible ones, so it is checked
    // here.
    if (!spot.widget->isVisible())
        throw StepFailure{"the target is not on the screen"};
    // What a frame has scrolled out of sight is scrolled back first, as a person would.
    bringIntoView(*spot.widget);
    // A press can close and destroy the window before the release is sent. The guarded pointer
    // then turns null, and `send` drops the rest.
    const QPointer<QWindow> window = spot.widget->window()->windowHandle();
    const QPointF local = spot.widget->mapTo(spot.widget->window(), spot.point);
    const QPointF global = spot.widget->mapToGlobal(spot.point);

    // Clicks of one step come close together, and those of the next one much later.
    int& timestamp = QTest::lastMouseTimestamp;
    // Qt joins two presses into a double click by their time stamps. With an interval of 400 the
    // stamp jumps by 4000 between steps, while the events within one step lie 1 apart.
    timestamp += 10 * QApplication::doubleClickInterval();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held, Qt::MouseButton changed) {
        if (window)
            qt_handleMouseEvent(window, local, global, held, changed, type, {}, ++timestamp);
    };
    // A menu takes a click only after the mouse has moved over it.
    if (qobject_cast<QMenu*>(spot.widget))
        send(QEvent::MouseMove, {}, Qt::NoButton);
    for (int click = 0; click < times; ++click) {
        // The second argument is what is held after the event: the button itself on a press,
        // nothing on a release.
        send(QEvent::MouseButtonPress, button, button);
        send(QEvent::MouseButtonRelease, {}, button);
    }
}

void sendKey(QKeyCombination key, const QString& text)
{
    const QPointer<QWindow> window = frontWindow().windowHandle();
    // True means that a shortcut has taken the key. Sending the press as well would make one
    // stroke act twice.
    if (qt_sendShortcutOverrideEvent(window, 0, key.key(), key.keyboardModifiers(), text))
        return;
    // The window is tested for each event, as the press may have closed it before the release.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        if (window)
            qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), text);
}

} // namespace

FormDriver::FormDriver()
{
    // The application is set up once in the process, however many drivers are made.
    static const bool isSetUp = (setUpApplication(), true);
    Q_UNUSED(isSetUp)
    stalled_.start();
    schedule();
}

FormDriver::~FormDriver()
{
    // After giving up, the failure has been reported already. Otherwise the first step left is
    // named, as the one that waited in vain.
    if (!steps_.empty() && !hasGivenUp_)
        ADD_FAILURE_AT(steps_.front().where.file_name(), static_cast<int>(steps_.front().where.line()))
            << "No form was open for this step (" << steps_.size() << " left).";
}

FormDriver& FormDriver::add(std::function<void()> action, Where where, std::function<bool()> isReady)
{
    steps_.push_back({std::move(action), where, std::move(isReady)});
    return *this;
}

void FormDriver::schedule()
{
    // Not a repeating timer: that one would stay silent while a step of its own has a form open.
    QTimer::singleShot(0, &context_, [this] {
        // The next call is queued before the step runs. A step that opens a modal form does not
        // return until that form closes, and the form's event loop needs a timer to play the steps
        // meant for it. `context_` ends the chain when the driver is destroyed.
        schedule();
        advance();
    });
}

void FormDriver::advance()
{
    const tform* front = frontForm();
    FormStack* stack = front ? &front->ws.component<FormStack>() : nullptr;
    const bool isWaiting = QApplication::activePopupWidget() || (stack && stack->isIdle());
    // Windows that are not modal never count as waiting, so `play` lets steps run without it. Even
    // then, a step that is still running holds back the next one, unless a popup or form waits
    // inside it.
    if (!isWaiting && !(isPlaying_ && !isStepping_))
        return;

    // After giving up, each form that comes to wait ends here again and is released in its turn.
    // With nothing waiting, an empty queue only means that `play` is about to end.
    if (hasGivenUp_ || steps_.empty()) {
        if (isWaiting)
            giveUp("The steps ran out while \"" + frontWindow().windowTitle() + "\" was waiting.", lastStep_);
        return;
    }
    // Returning leaves the step in the queue and the event loop free to run the timers that the
    // condition depends on.
    if (steps_.front().isReady && !steps_.front().isReady()) {
        if (stalled_.hasExpired(patienceInMilliseconds))
            giveUp("The condition did not come true.", steps_.front().where);
        return;
    }

    // Taken off the queue before it runs, because its action may open a form whose event loop
    // enters `advance` again. Left in the queue, the same step would be played a second time.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    lastStep_ = step.where;
    stalled_.restart();
    const QScopedValueRollback stepping{isStepping_, true};
    try {
        // Controls that were shown or hidden by the last step take their places first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // `Abandoned` is neither of the types caught below, so one that is rethrown within this
        // call is not taken for a step that failed.
        step.action();
    } catch (const StepFailure& failure) {
        giveUp("This step cannot be done: " + failure.reason, step.where);
    } catch (const std::exception& error) {
        giveUp(QString{"This step threw: "} + error.what(), step.where);
    }
}

void FormDriver::giveUp(const QString& reason, Where where)
{
    // Only the first failure is reported, since those that follow are mostly its results. The
    // place comes in by value, so it outlives the step that the next line destroys.
    if (!std::exchange(hasGivenUp_, true))
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << reason.toStdString();
    steps_.clear();

    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (tform* front = frontForm()) {
        // A program that opens its form again and again is left by force.
        FormStack& stack = front->ws.component<FormStack>();
        // The first five calls that find a form merely release it. From the sixth on, an exception
        // is left with the stack as well, to unwind the code that keeps opening forms.
        if (++closings_ > 5)
            stack.postpone(std::make_exception_ptr(Abandoned{}));
        stack.releaseAll();
    }
}

void FormDriver::play()
{
    const QScopedValueRollback playing{isPlaying_, true};
    // Ends when the queue is empty, whether the steps were played or `giveUp` threw them away.
    while (!steps_.empty())
        QCoreApplication::processEvents();
}

FormDriver& FormDriver::type(const QString& text, Where where)
{
    return add(
        [text] {
            Keyboard keys;
            keys.type(text);
            // All strokes belong to one step, but `sendKey` looks up the front window again for
            // each, so they follow a change of window.
            while (const auto stroke = keys.take())
                sendKey(stroke->key, stroke->text);
        },
        where);
}

FormDriver& FormDriver::press(QKeyCombination key, Where where)
{
    // Key codes up to 0xff are those of Latin-1 characters. `Qt::Key_O` therefore carries the text
    // "o", while `Qt::Key_F3` and Alt with O carry none.
    const bool types = key.key() <= 0xff && !key.keyboardModifiers();
    return add([=] { sendKey(key, types ? QString{QChar{key.key()}.toLower()} : QString{}); }, where);
}

FormDriver& FormDriver::click(Target target, Where where)
{
    // The target is looked up when the step runs, as its form is usually not open yet when the
    // step is queued. A target given as a widget is kept as a bare pointer, so the widget must
    // live until then.
    return add([target] { clickAt(spotOf(target), Qt::LeftButton); }, where);
}

FormDriver& FormDriver::doubleClick(Target target, Where where)
{
    return add([target] { clickAt(spotOf(target), Qt::LeftButton, 2); }, where);
}

FormDriver& FormDriver::rightClick(Target target, Where where)
{
    return add([target] { clickAt(spotOf(target), Qt::RightButton); }, where);
}

FormDriver& FormDriver::clickCell(int line, int column, Where where)
{
    return add([=, this] { clickAt(spotOf(grid(), line, column), Qt::LeftButton); }, where);
}

FormDriver& FormDriver::doubleClickCell(int line, int column, Where where)
{
    return add([=, this] { clickAt(spotOf(grid(), line, column), Qt::LeftButton, 2); }, where);
}

FormDriver& FormDriver::closeWindow(Where where)
{
    return add([] { frontWindow().close(); }, where);
}

FormDriver& FormDriver::expectForm(const QString& caption, Where where)
{
    return add(
        [this, caption] {
            if (form().windowTitle() != caption)
                throw StepFailure{"the form in front is \"" + form().windowTitle() + "\", not \"" + caption + '"'};
            // Alt and a letter that two controls share reaches only one of them.
            if (const QStringList clashes = accessKeyClashes(form()); !clashes.isEmpty())
                throw StepFailure{"on \"" + caption + "\" access keys clash: " + clashes.join("; ")};
        },
        where);
}

FormDriver& FormDriver::expectFocus(Target target, Where where)
{
    return add(
        [this, target] {
            const auto fields = fieldsOf(form());
            // Serves the message alone. A current field that is not in the list gives its size, so
            // "field 8 of 7" means that the focus is on none of them.
            const auto place = std::ranges::find(fields, form().currentField()) - fields.begin();
            if (!field(target).isCurrent())
                throw StepFailure{QString{"the focus is on field %1 of %2"}.arg(place + 1).arg(fields.size())};
        },
        where);
}

FormDriver& FormDriver::expectText(const QString& text, Where where)
{
    return add(
        [text] {
            // A part of a text is enough, but the case counts: "Prod" is found in "Produtos",
            // "prod" is not.
            if (visibleTexts().filter(text).isEmpty())
                throw missing(text);
        },
        where);
}

FormDriver& FormDriver::check(std::function<void()> action, Where where)
{
    // The action runs inside `advance`, so what `form`, `widget`, `field` and `grid` throw becomes
    // a failure at this step's place.
    return add(std::move(action), where);
}

FormDriver& FormDriver::waitUntil(std::function<bool()> condition, Where where)
{
    // The empty action still restarts the clock, so a second wait that follows has its own five
    // seconds.
    return add([] {}, where, std::move(condition));
}

FormDriver& FormDriver::screenshot(const QString& path, Where where)
{
    // The empty step gives a new window the time to become active, so that its focus shows.
    return add([] {}, where).add([path] { frontWindow().grab().save(path); }, where);
}

tform& FormDriver::form() const
{
    if (!frontForm())
        throw StepFailure{"no form is open"};
    return *frontForm();
}

QWidget& FormDriver::widget(const Target& target) const
{
    QWidget* found = target.widget ? target.widget : widgetNamed(target.name);
    if (!found)
        throw missing(target.name);
    return *found;
}

Field& FormDriver::field(const Target& target) const
{
    // Climbs through the parents, because the widget that was found may be an inner part of a
    // field, such as the edit box of a combo.
    for (QWidget* part = &widget(target); part; part = part->parentWidget())
        if (auto* found = dynamic_cast<Field*>(part))
            return *found;
    throw StepFailure{'"' + target.name + "\" is no field"};
}

Grid& FormDriver::grid() const
{
    for (Field* each : fieldsOf(form()))
        if (auto* found = dynamic_cast<Grid*>(each); found && found->isVisible())
            return *found;
    throw StepFailure{"the form has no grid"};
}

QStringList accessKeyClashes(const tform& form)
{
    // Keyed by the letter in upper case, so "&fechar" and "F&onte" stay apart but "&fechar" and
    // "&Fonte" meet under F. The map also puts the clashes in the order of their letters.
    std::map<QChar, QStringList> captions;
    const auto add = [&](const QString& caption, const QWidget& control) {
        // Visibility is asked relative to the form, so the result is the same before the form
        // itself is shown, and controls on hidden pages still do not count.
        if (!control.isEnabled() || !control.isVisibleTo(&form))
            return;
        // A doubled ampersand is a plain character and goes first: "A && &B" becomes "A  &B",
        // whose only marker stands before B.
        const QString bare = QString{caption}.remove("&&");
        const qsizetype marker = bare.indexOf('&');
        if (marker >= 0 && marker + 1 < bare.size())
            captions[bare[marker + 1].toUpper()] << QString{bare}.remove('&');
    };
    // A group of options counts with each of its buttons and a page frame with each tab that can
    // be chosen, while a label counts only if it has a buddy to pass the focus to.
    for (Element* element : elementsOf(form)) {
        const QWidget& widget = element->widget();
        if (const auto* button = dynamic_cast<const tbutton*>(element))
            add(button->text(), widget);
        else if (const auto* box = dynamic_cast<const tcheckbox*>(element))
            add(box->text(), widget);
        else if (const auto* label = dynamic_cast<const tlabel*>(element); label && label->buddy())
            add(label->text(), widget);
        else if (const auto* options = dynamic_cast<const OptionGroup*>(element))
            for (const QRadioButton* option : options->findChildren<QRadioButton*>())
                add(option->text(), *option);
        else if (const auto* pages = dynamic_cast<const tpageframe*>(element))
            for (int page = 0; page < pages->count(); ++page)
                if (pages->isTabEnabled(page) && pages->isTabVisible(page))
                    add(pages->tabText(page), widget);
    }
    QStringList clashes;
    for (const auto& [letter, sharing] : captions)
        if (sharing.size() > 1)
            clashes << QString{letter} + ": " + sharing.join(", ");
    return clashes;
}

} // namespace korvel::test
