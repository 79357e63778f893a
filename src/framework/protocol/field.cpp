/*
 * Finds the elements and fields inside a widget, and carries values between a field and the
 * variable or column it is bound to. A Binding holds the two directions as functions: bind and
 * refresh take the source's value through read and display it, while setValue and changed hand the
 * field's value to write. The overloads of bind for variables and columns build such a Binding and
 * pass it to the general one. Refreshing runs down the widget tree, each element taking care of
 * what is inside it.
 */
#include "framework/protocol/field.h"

#include "framework/protocol/form.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>

namespace korvel {
namespace {

void addWidgetsOf(const QLayout& layout, QWidgetList& widgets)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        // A spacer is neither widget nor layout and is passed over. A nested layout is followed
        // where it stands, which keeps the order of the arrangement.
        if (item->widget())
            widgets << item->widget();
        else if (item->layout())
            addWidgetsOf(*item->layout(), widgets);
    }
}

/// Those of the layout in its order, then any others.
QWidgetList childrenOf(const QWidget& parent)
{
    QWidgetList children;
    if (parent.layout())
        addWidgetsOf(*parent.layout(), children);
    // A child that is a window, such as a dialog, is not part of the contents. The check for
    // duplicates leaves laid-out children at their first place.
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !children.contains(child))
            children << child;
    return children;
}

void addElementsOf(const QWidget& parent, std::vector<Element*>& elements)
{
    for (QWidget* child : childrenOf(parent)) {
        if (auto* element = dynamic_cast<Element*>(child))
            elements.push_back(element);
        // The search stops at a field, whose inner widgets are its own affair. Other elements are
        // both listed and searched.
        if (!dynamic_cast<Field*>(child))
            addElementsOf(*child, elements);
    }
}

template<class Variable, class Convert>
Binding bindingTo(Variable& variable, Convert convert, const QString& picture = {})
{
    // std::invoke lets convert be a member function such as &Value::text as well as a lambda.
    return {.read = [&variable] { return Value{variable}; },
            .write = [&variable, convert](const Value& value) { variable = std::invoke(convert, value); },
            .picture = picture};
}

QString pictureOf(const Column& column)
{
    if (column.type != ColumnType::Number && column.type != ColumnType::Integer)
        return {};
    if (column.decimals == 0)
        return QString(column.width, '9');
    // The point takes one character of the width: width 10 with 2 decimals gives seven nines, the
    // point and two nines. At least one whole digit remains.
    return QString(std::max(1, column.width - column.decimals - 1), '9') + '.' + QString(column.decimals, '9');
}

} // namespace

std::vector<Element*> elementsOf(const QWidget& parent)
{
    std::vector<Element*> elements;
    addElementsOf(parent, elements);
    return elements;
}

std::vector<Field*> fieldsOf(const QWidget& parent)
{
    std::vector<Field*> fields;
    for (Element* element : elementsOf(parent))
        if (auto* field = dynamic_cast<Field*>(element))
            fields.push_back(field);
    return fields;
}

void refreshElementsOf(const QWidget& parent)
{
    // An element is left to refresh what it contains, so going below it here as well would refresh
    // its contents twice.
    for (QWidget* child : childrenOf(parent)) {
        if (auto* element = dynamic_cast<Element*>(child))
            element->refresh();
        else
            refreshElementsOf(*child);
    }
}

QWidget& Element::widget()
{
    // A cast to a reference throws when it fails, so a class derived from Element must be a
    // QWidget too.
    return dynamic_cast<QWidget&>(*this);
}

const QWidget& Element::widget() const
{
    return dynamic_cast<const QWidget&>(*this);
}

tform* Element::form() const
{
    return dynamic_cast<tform*>(widget().window());
}

bool Element::isShown() const
{
    // Qt also marks a widget as hidden before its first showing. Together with the explicit flag
    // it means that hiding was asked for.
    return !(widget().isHidden() && widget().testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// For a widget without a parent, showing just clears the explicit flag: isShown then says true,
// and the widget appears along with its later parent.
void Element::setShown(bool shown)
{
    // Showing a widget that is not arranged yet would open it as a window.
    if (shown && !widget().parentWidget())
        widget().setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    else
        widget().setVisible(shown);
}

void Element::refresh()
{
    // The handler goes first, so that what it changes is already seen by the elements inside.
    if (onRefresh)
        onRefresh();
    refreshElementsOf(widget());
}

bool Element::takeAccessKey(QChar)
{
    return false;
}

void Field::setValue(const Value& value)
{
    display(value);
    if (source_.write)
        source_.write(value);
}

void Field::bind(Binding source)
{
    source_ = std::move(source);
    if (source_.read)
        display(source_.read());
}

void Field::bind(QString& variable)
{
    bind(bindingTo(variable, &Value::text));
}

void Field::bind(Decimal& variable)
{
    bind(bindingTo(variable, &Value::number, "999,999,999.99"));
}

void Field::bind(Date& variable)
{
    bind(bindingTo(variable, &Value::date));
}

void Field::bind(bool& variable)
{
    bind(bindingTo(variable, &Value::flag));
}

void Field::bind(int& variable)
{
    bind(bindingTo(
        variable, [](const Value& value) { return value.number().toInt(); }, "999999999"));
}

void Field::bind(std::int64_t& variable)
{
    bind(bindingTo(variable, &Value::integer, "999999999999"));
}

void Field::bind(Value& variable)
{
    bind(bindingTo(variable, std::identity{}));
}

void Field::bind(Cursor& cursor, const QString& column)
{
    Binding source{column, [&cursor, column] { return cursor[column]; },
                   [&cursor, column](const Value& value) { cursor.set(column, value); }};
    if (const int position = cursor.columns().find(column); position >= 0) {
        const Column& described = cursor.columns()[position];
        // A number is limited by its picture instead. A column that the cursor does not have
        // leaves both unset.
        source.width = described.type == ColumnType::Text ? described.width : 0;
        source.picture = pictureOf(described);
    }
    bind(std::move(source));
}

void Field::focus()
{
    tform* owner = form();
    if (!owner)
        return;

    // Brings up the page at each level of nested tabs. This must precede canTakeFocus, which
    // refuses a field on a page that is not in front.
    for (QWidget* inner = &widget(); inner != owner; inner = inner->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(inner->parentWidget()))
            if (auto* frame = qobject_cast<QTabWidget*>(pages->parentWidget()))
                frame->setCurrentWidget(inner);

    // Before the form is on the screen the field is just noted, and appear focuses it later.
    if (!owner->isVisible())
        owner->current_ = &widget();
    else if (owner->canTakeFocus(*this) && (!onWhen || onWhen()))
        owner->setCurrent(*this);
}

bool Field::isCurrent() const
{
    return form() && form()->currentField() == this;
}

Verdict Field::validate()
{
    // Set before check and onValid run, so that both find the name of the field being left.
    ws.menu.currentobj = source_.name;
    const Verdict own = check();
    if (own == Verdict::Refuse || !onValid)
        return own;
    const Verdict verdict = onValid();
    // A MoveOn from the control's own check survives an onValid that merely accepts; otherwise
    // onValid decides.
    return verdict == Verdict::Accept ? own : verdict;
}

void Field::refresh()
{
    if (source_.read) {
        // What the user is typing stays as it is, unless the source was given something else.
        const Value stored = source_.read();
        const Value shown = value();
        const bool isInUse = isCurrent() && widget().isEnabled();
        // The types are compared first, so that compare gets two values of one type.
        if (!isInUse || stored.type() != shown.type() || compare(stored, shown) != 0) {
            display(stored);
            if (isCurrent())
                entered();
        }
    }
    if (onRefresh)
        onRefresh();
}

bool Field::wantsKey(QKeyCombination) const
{
    return false;
}

void Field::typeKey(QKeyEvent& event)
{
    QCoreApplication::sendEvent(&widget(), &event);
}

void Field::changed()
{
    // The source is written first, so an onChange that reads the variable finds the new value.
    if (source_.write)
        source_.write(value());
    if (onChange)
        onChange();
}

} // namespace korvel
