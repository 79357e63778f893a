#include "framework/procura/procura.h"

#include "datalayer/messages.h"
#include "framework/controls/buttons.h"
#include "framework/controls/choices.h"
#include "framework/controls/display.h"
#include "framework/controls/grid.h"
#include "framework/controls/layout.h"
#include "framework/procura/search_key.h"
#include "framework/protocol/caption.h"
#include "framework/protocol/form_stack.h"

#include <algorithm>

namespace korvel {
namespace {

QStringList keyTitlesOf(const SearchColumns& columns)
{
    QStringList titles;
    for (const SearchColumn& column : columns)
        if (column.proisindex)
            titles << column.protitulos;
    return titles;
}

/// The literals of a text's picture are never stored.
QString shownPicture(const QString& picture, const Value& sample)
{
    const bool isMask = sample.type() == Value::Type::Text && !picture.isEmpty() && !picture.startsWith('@');
    return isMask ? "@R " + picture : picture;
}

class procdlg : public tform {
public:
    procdlg(Workstation& ws, Cursor& cursor, const QString& title, SearchColumns columns);

private:
    struct KeyBox {
        explicit KeyBox(Workstation& ws) : text{ws} {}

        tlabel label;
        Editor text;
        Column field;
        Value sought;
    };

    void arrangeControls();
    void changeKey();
    void setUpBox(KeyBox& box, const QString& field, const QString& title, const QString& picture);
    Verdict seek(int box);
    void accept();
    void cancel();

    Cursor& cursor_;
    const SearchColumns columns_;
    const QStringList keyTitles_;
    const int regant_;

    std::array<KeyBox, 3> boxes_{KeyBox{ws}, KeyBox{ws}, KeyBox{ws}};
    Grid mGrid_{ws};
    tbutton mOkBtn_{ws, "\\<Ok", [this] { accept(); }};
    tbuttoncancel mCancelBtn_{ws, "\\<Cancelar"};
    OptionGroup indice_{ws, keyTitles_};
};

procdlg::procdlg(Workstation& ws, Cursor& cursor, const QString& title, SearchColumns columns)
    : tform{ws, title, "procdlg"}, cursor_{cursor}, columns_{std::move(columns)},
      keyTitles_{ws.menu.lCadastroSPT ? QStringList{} : keyTitlesOf(columns_)}, regant_{cursor.atEnd()
                                                                                            ? 0
                                                                                            : cursor.rowNumber()}
{
    for (int box = 0; box < std::ssize(boxes_); ++box)
        boxes_[box].text.onValid = [this, box] { return seek(box); };
    boxes_.front().text.yearTolerance = ws.program.mAnoTol;
    mOkBtn_.setDefault(true);
    mCancelBtn_.onClick = [this] { cancel(); };
    mGrid_.onDoubleClick = [this] { accept(); };
    mGrid_.setLines(14);
    indice_.setValue(cursor.order() >= 1 && cursor.order() <= keyTitles_.size() ? cursor.order() : 1);
    indice_.onChange = [this] {
        changeKey();
        mGrid_.refresh();
    };

    arrangeControls();
    changeKey();

    std::vector<GridColumn> shown;
    for (const SearchColumn& column : columns_) {
        const QString field = keyFieldsOf(column).front();
        shown.push_back({field, column.protitulos, shownPicture(column.propicture, cursor[field])});
    }
    mGrid_.setCursor(cursor, std::move(shown));
}

void procdlg::arrangeControls()
{
    std::vector<Layout> keyRow;
    for (KeyBox& box : boxes_)
        keyRow.insert(keyRow.end(), {box.label, box.text});
    indice_.setShown(!keyTitles_.isEmpty());

    arrange(*this, vertical({
                       horizontal(keyRow),
                       horizontal({growing(mGrid_), vertical({mOkBtn_, mCancelBtn_, indice_, stretch()})}),
                   }));
}

void procdlg::changeKey()
{
    const int key = keyTitles_.isEmpty() ? cursor_.order() : indice_.chosen();
    if (key <= std::ssize(cursor_.indexes()))
        cursor_.setOrder(key);
    cursor_.goTop();

    QStringList fields;
    const SearchColumn carrier = columns_.empty() ? SearchColumn{} : columns_[getindice(columns_, key) - 1];
    if (!keyTitles_.isEmpty() || carrier.procampos.contains(','))
        fields = keyFieldsOf(carrier);

    QString title = carrier.protitulos;
    for (int box = 0; box < std::ssize(boxes_); ++box) {
        boxes_[box].label.setShown(box < fields.size());
        boxes_[box].text.setShown(box < fields.size());
        if (box >= fields.size())
            continue;

        const auto shownAs = std::ranges::find_if(columns_, [&](const SearchColumn& column) {
            return column.procampos.trimmed().compare(fields[box], Qt::CaseInsensitive) == 0;
        });
        const SearchColumn* described = box == 0 ? &carrier : shownAs == columns_.end() ? nullptr : &*shownAs;
        if (described)
            title = described->protitulos;
        setUpBox(boxes_[box], fields[box], title, described ? described->propicture : QString{});
    }
    if (!fields.isEmpty())
        boxes_.front().text.focus();
}

void procdlg::setUpBox(KeyBox& box, const QString& field, const QString& title, const QString& picture)
{
    const int position = cursor_.columns().find(field);
    box.field = position < 0 ? Column::text(field, 0) : cursor_.columns()[position];
    const bool isDate = box.field.type == ColumnType::Date || box.field.type == ColumnType::DateTime;
    box.sought = isDate ? Value{Date{}} : Value{""};

    box.label.setText(plainCaption(title) + ':');
    box.text.setValue(box.sought);
    box.text.setPicture(box.field.type == ColumnType::Text ? shownPicture(picture, "") : QString{});
    box.text.setLength(box.field.width);
}

Verdict procdlg::seek(int box)
{
    // A click on a row must find the grid where the user sees it.
    KeyBox& left = boxes_[box];
    const bool byMouse = keyboard.lastKeyWas(Qt::Key_unknown);
    if (cursor_.order() == 0 || (byMouse && left.text.value() == left.sought))
        return Verdict::Accept;

    left.text.setValue(withLeadingZeros(cursor_, box, left.text.value()));
    left.sought = left.text.value();
    std::vector<KeyPart> parts;
    for (int each = 0; each <= box; ++each)
        parts.push_back({boxes_[each].field, boxes_[each].text.value()});
    cursor_.softSeek(keyToSeek(cursor_, parts));
    mGrid_.refresh();
    return Verdict::Accept;
}

void procdlg::accept()
{
    // A key beyond the last row has chosen nothing.
    if (!cursor_.atEnd())
        return release();
    ws.prompts.bell();
    boxes_.front().text.focus();
}

void procdlg::cancel()
{
    if (regant_ != 0)
        cursor_.goTo(regant_);
    release();
}

/// Adds the columns of the register form that took part in its last search or in its order.
void addSearchedColumns(SearchColumns& columns, const tform& form)
{
    for (Field* field : fieldsOf(form)) {
        const auto* control = dynamic_cast<const QueryProperties*>(field);
        if (!control || !control->SQLFiltrouCol || control->sqlcoluna.isEmpty())
            continue;
        // A joined table's column comes with its alias, which the result does not have.
        const QString name = control->sqlcoluna.section('.', -1);
        const bool isListed = std::ranges::any_of(columns, [&name](const SearchColumn& column) {
            return column.procampos.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!isListed)
            columns.push_back({name, control->sqllabelordem, control->sqlcampochave});
    }
}

} // namespace

bool Procura(Workstation& ws, Cursor& cursor, const QString& title, SearchColumns columns, SearchOrigin origin)
{
    const Frame frame{ws, "Procura"};
    const Keyboard& keyboard = ws.component<Keyboard>();
    const tform* form = ws.component<FormStack>().activeForm();
    const bool isLookup = keyboard.lastKeyWas(Qt::Key_F3) || keyboard.lastKeyWas(Qt::Key_Down);
    if (origin == SearchOrigin::FindButton && ws.menu.lCadastroSPT && !isLookup && form)
        addSearchedColumns(columns, *form);

    if (cursor.isEmpty()) {
        aviso(ws, "Não há registros para pesquisar!");
        return false;
    }
    procdlg dialog{ws, cursor, title, std::move(columns)};
    dialog.run();
    return !dialog.wasCancelled() && !cursor.atEnd();
}

int getindice(const SearchColumns& columns, int key)
{
    for (int number = 1; number <= std::ssize(columns); ++number)
        if (columns[number - 1].proisindex && --key == 0)
            return number;
    return 1;
}

} // namespace korvel
