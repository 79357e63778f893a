/*
 * Selects fields of a form by their run-time type and by the widgets that enclose them. The lists
 * start from `fieldsOf` and only drop entries, so its order is kept; the near inputs are a subset
 * of all inputs. `filledIn` turns one field into a snapshot for building statements.
 */
#include "framework/register/form_walks.h"

#include "framework/controls/choices.h"
#include "framework/controls/display.h"
#include "framework/controls/editor.h"

namespace korvel {
namespace {

template<class... Kinds>
bool isAnyOf(const Field& field)
{
    return (dynamic_cast<const Kinds*>(&field) || ...);
}

bool isInput(const Field& field)
{
    return isAnyOf<Editor, tcheckbox, tcombobox>(field);
}

bool isNear(const Field& field)
{
    // Counted from the field outwards. Field, container, page frame, form is near: one container,
    // then one frame. Field, page frame, container is not, because a frame was already passed when
    // the container is met. Two nested containers or two nested frames fail as well.
    int containers = 0;
    int frames = 0;
    for (const QWidget* outer = field.widget().parentWidget(); outer; outer = outer->parentWidget()) {
        if (dynamic_cast<const tpageframe*>(outer))
            ++frames;
        else if (dynamic_cast<const Container*>(outer) && (++containers > 1 || frames > 0))
            return false;
    }
    return frames <= 1;
}

} // namespace

std::vector<Field*> inputsOf(const QWidget& parent)
{
    std::vector<Field*> fields = fieldsOf(parent);
    std::erase_if(fields, [](const Field* field) { return !isInput(*field); });
    return fields;
}

std::vector<Field*> nearInputsOf(const QWidget& form)
{
    std::vector<Field*> fields = inputsOf(form);
    std::erase_if(fields, [](const Field* field) { return !isNear(*field); });
    return fields;
}

bool followsMode(const Field& field)
{
    return isInput(field) || isAnyOf<OptionGroup, Memo, ListBox>(field);
}

bool isOnDisabledPage(const Field& field)
{
    // `inner` is the page itself when its parent is the stack.
    for (const QWidget* inner = &field.widget(); inner->parentWidget(); inner = inner->parentWidget()) {
        if (inner->parentWidget()->inherits("QStackedWidget") && !inner->isEnabled())
            return true;
    }
    return false;
}

QueryProperties* queryPropertiesOf(Field& field)
{
    return dynamic_cast<QueryProperties*>(&field);
}

FilledControl filledIn(Field& field)
{
    const QueryProperties* properties = queryPropertiesOf(field);
    // `source` stays empty unless the field's source can be read.
    FilledControl control{properties ? *properties : QueryProperties{}, field.value(), std::nullopt, field.isShown()};
    if (field.source().read)
        control.source = field.source().read();
    return control;
}

} // namespace korvel
