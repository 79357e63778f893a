#include "framework/controls/grid.h"

#include "datalayer/workstation.h"
#include "framework/controls/grid_model.h"
#include "framework/protocol/handler.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <unordered_map>

namespace korvel {
namespace {

/// The texts that the grids of a run have laid out in their cells, kept while they are shown, so that a cell is not
/// shaped anew at every paint nor a list again when its dialog opens once more.
class LaidOutTexts {
public:
    /// A text laid out in its cell, and where it stands from the top left of the room that the margins leave it.
    struct Text {
        std::unique_ptr<QTextLayout> layout;
        QPointF offset;
    };

    const Text& of(const QString& text, const QStyleOptionViewItem& cell, QSize room)
    {
        // Enough for the cells of a few screens; past it the texts that are still shown are laid out again.
        constexpr std::size_t mostKept = 4096;
        if (cell.font != font_ || texts_.size() >= mostKept) {
            texts_.clear();
            font_ = cell.font;
        }
        Key key{text, room, int(cell.displayAlignment), int(cell.textElideMode)};
        if (const auto found = texts_.find(key); found != texts_.end())
            return found->second;
        return texts_.emplace(std::move(key), laidOut(text, cell, room)).first->second;
    }

private:
    struct Key {
        QString text;
        QSize room;
        int alignment;
        int elision;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return qHashMulti(0, key.text, key.room.width(), key.room.height(), key.alignment, key.elision);
        }
    };

    /// In one line, its end given to an ellipsis when it is wider than its room.
    static Text laidOut(const QString& text, const QStyleOptionViewItem& cell, QSize room)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(cell.direction);
        option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        auto layout = std::make_unique<QTextLayout>(text, cell.font);
        layout->setTextOption(option);
        // Else the glyphs are dropped once laid out, and shaped anew at each drawing.
        layout->setCacheEnabled(true);
        double height = layOutLine(*layout, room.width());
        if (layout->lineAt(0).naturalTextWidth() > room.width()) {
            layout->setText(QFontMetrics{cell.font}.elidedText(text, cell.textElideMode, room.width()));
            height = layOutLine(*layout, room.width());
        }
        double top = 0;
        if (cell.displayAlignment & Qt::AlignBottom)
            top = room.height() - 1 - height;
        else if (cell.displayAlignment & Qt::AlignVCenter)
            top = (room.height() - 1 - height) / 2;
        return {std::move(layout), {0, top}};
    }

    /// The height of the one line.
    static double layOutLine(QTextLayout& layout, int width)
    {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        line.setPosition({0, 0});
        layout.endLayout();
        return line.height();
    }

    QFont font_;
    std::unordered_map<Key, Text, KeyHash> texts_;
};

/// Draws the cells as the style does, but takes each text laid out as it was the last time that it was drawn, rather
/// than shaping it three times at every paint. A row that is marked with a dark background keeps its colours when it
/// is the current one.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(LaidOutTexts& texts, QObject* parent) : QStyledItemDelegate{parent}, texts_{texts} {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        if (!isPlainText(cell))
            return style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

        // The style draws the background and the focus, and the text is drawn where and as the style would draw it.
        const QString text = std::exchange(cell.text, QString{});
        cell.features &= ~QStyleOptionViewItem::HasDisplay;
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        if (text.isEmpty())
            return;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        const LaidOutTexts::Text& laid = texts_.of(text, cell, cell.rect.adjusted(margin, 0, -margin, 0).size());
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setPen(textColor(cell));
        laid.layout->draw(painter, QPointF{cell.rect.topLeft()} + QPointF{double(margin), 0} + laid.offset);
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool isMarked =
            option->backgroundBrush != Qt::NoBrush && option->backgroundBrush.color().lightness() < 64;
        if (isMarked) {
            option->palette.setBrush(QPalette::Highlight, option->backgroundBrush);
            option->palette.setBrush(QPalette::HighlightedText, option->palette.text());
        }
    }

private:
    /// One line of text, neither edited nor beside a box or an icon: the cells that the style draws in one way.
    static bool isPlainText(const QStyleOptionViewItem& cell)
    {
        constexpr auto others = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                                QStyleOptionViewItem::WrapText;
        return !(cell.features & others) && !(cell.state & QStyle::State_Editing) &&
               cell.direction == Qt::LeftToRight && !cell.text.contains(QChar::LineSeparator);
    }

    static QColor textColor(const QStyleOptionViewItem& cell)
    {
        QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        return cell.palette.color(group,
                                  cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    }

    LaidOutTexts& texts_;
};

} // namespace

/// The box over the cell that is being edited. It is no field of the form: the grid hands it the keys.
class Grid::CellEditor : public Editor {
public:
    using Editor::check;
    using Editor::Editor;
    using Editor::typeKey;
};

Grid::Grid(Workstation& ws) : Field{ws}, model_{new GridModel{*this}}, editor_{new CellEditor{ws}}
{
    setModel(model_);
    setItemDelegate(new CellDelegate{ws.component<LaidOutTexts>(), this});
    setFocusPolicy(Qt::TabFocus);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Set before there are lines: a new height is given to every line there is.
    verticalHeader()->setDefaultSectionSize(lineHeight());
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);

    editor_->setParent(viewport());
    editor_->hide();
}

void Grid::setCursor(Cursor& cursor, std::vector<GridColumn> columns)
{
    const QScopedValueRollback following{isFollowing_, true};
    model_->setCursor(cursor, std::move(columns));
    fitColumns();
    followCursor();
}

Cursor* Grid::cursor() const
{
    return model_->cursor();
}

void Grid::fitColumns()
{
    constexpr int mostCharacters = 60;
    const int character = fontMetrics().horizontalAdvance('0');
    verticalHeader()->setDefaultSectionSize(lineHeight());

    fitted_.clear();
    fittedWidth_ = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        const GridColumn& described = model_->column(column);
        const int characters =
            described.width > 0 ? described.width : std::min(model_->dataWidth(column), mostCharacters);
        const int title =
            fontMetrics().horizontalAdvance(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        // Capitals are wider than digits.
        const int width = std::max(title, characters * character * 21 / 20) + 2 * character;
        fitted_.emplace_back(width, described.yields ? std::min(width, title + 2 * character) : width);
        setColumnWidth(column, width);
        fittedWidth_ += width;
    }
    fitWidth();
    updateGeometry();
}

int Grid::lineHeight() const
{
    return fontMetrics().height() + 6;
}

void Grid::fitWidth()
{
    // The room of a grid whose rows fill it, so that the columns do not move when the vertical scroll bar comes.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    // What lies further right is the less read: it gives first.
    int missing = std::max(fittedWidth_ - room, 0);
    for (int column = std::ssize(fitted_) - 1; column >= 0; --column) {
        const auto [wanted, least] = fitted_[column];
        if (wanted == least)
            continue;
        const int gives = std::min(missing, wanted - least);
        missing -= gives;
        setColumnWidth(column, wanted - gives);
    }
}

void Grid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // A header drawn before the grid had its place on a form may keep the letters it had then.
    horizontalHeader()->setFont(font());
    if (cursor())
        guarded(ws, [this] { fitColumns(); });
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitWidth();
}

QSize Grid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return {std::max(fittedWidth_, 200) + verticalScrollBar()->sizeHint().width() + frame,
            lines_ * verticalHeader()->defaultSectionSize() + horizontalHeader()->sizeHint().height() + frame};
}

void Grid::setCurrentColumn(int column)
{
    const QScopedValueRollback following{isFollowing_, true};
    setCurrentIndex(model_->index(currentIndex().row(), column));
}

QString Grid::cellText(int line, int column) const
{
    return model_->index(line, column).data().toString();
}

int Grid::lineCount() const
{
    return model_->rowCount();
}

Value Grid::value() const
{
    return cursor() && !cursor()->atEnd() ? cursor()->rowNumber() : 0;
}

void Grid::display(const Value& value)
{
    if (cursor() && !value.isEmpty())
        cursor()->goTo(value.number().toInt());
    followCursor();
}

void Grid::refresh()
{
    if (onRefresh)
        onRefresh();
    const QScopedValueRollback following{isFollowing_, true};
    model_->reload();
    followCursor();
    viewport()->update();
}

void Grid::followCursor()
{
    const QScopedValueRollback following{isFollowing_, true};
    const int line = cursor() ? model_->lineOf(cursor()->rowNumber()) : -1;
    if (line >= 0) {
        selectionModel()->setCurrentIndex(model_->index(line, std::max(0, currentColumn())),
                                          selectionMode() == NoSelection
                                              ? QItemSelectionModel::NoUpdate
                                              : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else {
        selectionModel()->clear();
        if (cursor() && cursor()->atEnd())
            scrollToBottom();
    }
}

void Grid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    scrollTo(currentIndex());
}

void Grid::focusInEvent(QFocusEvent* event)
{
    // Qt would pick the first row of a grid without a current one, whenever the window is activated.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (isFollowing_ || !current.isValid())
        return;
    guarded(ws, [&] {
        cursor()->goTo(std::min(model_->rowNumberAt(current.row()), cursor()->rowCount() + 1));
        if (current.row() != previous.row())
            changed();
    });
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    guarded(ws, [&] {
        if (!finishEditing())
            return;
        QTableView::mousePressEvent(event);
        const QModelIndex clicked = indexAt(event->pos());
        if (!clicked.isValid())
            return;
        // The program may have moved the cursor away from the selected row.
        cursor()->goTo(std::min(model_->rowNumberAt(clicked.row()), cursor()->rowCount() + 1));
        toggle();
        if (onCellClick)
            onCellClick(clicked.column());
    });
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    // An edit that was refused must not be dragged to another row.
    if (editor_->isHidden())
        QTableView::mouseMoveEvent(event);
}

const GridColumn* Grid::editableColumn() const
{
    if (!currentIndex().isValid() || cursor()->atEnd() || !model_->column(currentColumn()).editable)
        return nullptr;
    return &model_->column(currentColumn());
}

bool Grid::wantsKey(QKeyCombination key) const
{
    const bool isEditing = !editor_->isHidden();
    return key == Qt::Key_Up || key == Qt::Key_Down || (isEditing && (key == Qt::Key_Return || key == Qt::Key_Escape));
}

void Grid::typeKey(QKeyEvent& event)
{
    if (!editor_->isHidden())
        return typeIntoCell(event);

    const bool isCharacter = !event.text().isEmpty() && event.text().front().isPrint();
    if (event.key() == Qt::Key_Space && (toggle() || toggleMark()))
        return;
    if (editableColumn() && (isCharacter || event.key() == Qt::Key_F2)) {
        if (startEditing() && isCharacter)
            editor_->typeKey(event);
    } else if (!currentIndex().isValid() && lineCount() > 0 && wantsKey(event.keyCombination())) {
        setCurrentIndex(model_->index(cursor()->atEnd() ? lineCount() - 1 : 0, 0));
    } else if (!isCharacter) {
        // A letter would make Qt read every row in search of it.
        Field::typeKey(event);
    }
}

void Grid::typeIntoCell(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        closeCell();
    } else if (!wantsKey(event.keyCombination())) {
        editor_->typeKey(event);
    } else if (finishEditing()) {
        if (event.key() != Qt::Key_Return)
            Field::typeKey(event);
        else if (currentColumn() + 1 < model_->columnCount())
            setCurrentColumn(currentColumn() + 1);
    }
}

bool Grid::toggle()
{
    const GridColumn* column = editableColumn();
    if (!column || (*cursor())[column->field].type() != Value::Type::Logical)
        return false;
    store(*column, !cursor()->flag(column->field));
    return true;
}

bool Grid::toggleMark()
{
    if (!currentIndex().isValid() || cursor()->atEnd() || model_->column(currentColumn()).editable)
        return false;
    for (int number = 0; number < model_->columnCount(); ++number) {
        const GridColumn& column = model_->column(number);
        if (column.editable && (*cursor())[column.field].type() == Value::Type::Logical) {
            store(column, !cursor()->flag(column.field));
            return true;
        }
    }
    return false;
}

bool Grid::startEditing()
{
    const GridColumn& column = *editableColumn();
    const Value value = (*cursor())[column.field];
    if (value.type() == Value::Type::Logical)
        return false;

    // The box takes the column's width and decimals, but writes nothing until the edit is finished.
    editor_->bind(*cursor(), column.field);
    editor_->bind(Binding{.width = editor_->source().width, .picture = editor_->source().picture});
    editor_->setPicture(column.picture);
    editor_->setGeometry(visualRect(currentIndex()));
    editor_->show();
    editor_->setFocus();
    editor_->selectAll();
    return true;
}

bool Grid::finishEditing()
{
    if (editor_->isHidden())
        return true;
    const GridColumn* column = editableColumn();
    if (column && (editor_->check() == Verdict::Refuse || !store(*column, editor_->value()))) {
        editor_->selectAll();
        return false;
    }
    closeCell();
    return true;
}

void Grid::closeCell()
{
    if (isCurrent())
        setFocus();
    editor_->hide();
}

bool Grid::store(const GridColumn& column, const Value& value)
{
    const int rowNumber = cursor()->rowNumber();
    const Value before = (*cursor())[column.field];
    valueBeforeEdit_ = before;
    cursor()->set(column.field, value);
    const bool isAccepted = !column.onValid || column.onValid() != Verdict::Refuse;
    if (!isAccepted)
        cursor()->setAt(rowNumber, column.field, before);
    viewport()->update();
    return isAccepted;
}

Verdict Grid::check()
{
    return acceptIf(finishEditing());
}

} // namespace korvel
