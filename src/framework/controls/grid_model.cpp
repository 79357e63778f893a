/*
 * Feeds the grid's cells to Qt from a list of row numbers, reading the cursor again for each cell
 * that is asked for. `setCursor` must come first, since it supplies the cursor and the columns on
 * which the rest relies; `reload` renews the list when rows come or go. A request for a cell goes
 * through `multiData`, which loads the row and lets a short-lived `Cell` answer the roles from one
 * value. `valueAt` finds that value and `textOf` turns it into text, and `dataWidth` measures with
 * the same two, so that widths follow what is drawn.
 */
#include "framework/controls/grid_model.h"

#include "datalayer/workstation.h"
#include "framework/protocol/caption.h"
#include "framework/protocol/form_stack.h"
#include "platform/system/runtime_error.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"

#include <algorithm>

namespace korvel {
namespace {

QVariant colorOrNothing(const QColor& color)
{
    return color.isValid() ? QVariant{color} : QVariant{};
}

} // namespace

void GridModel::setCursor(Cursor& cursor, std::vector<GridColumn> columns)
{
    // An unknown column is reported here, once, and not each time a cell is drawn.
    for (const GridColumn& column : columns)
        if (!column.compute)
            cursor[column.field];

    beginResetModel();
    cursor_ = &cursor;
    columns_ = std::move(columns);
    rowNumbers_ = cursor.visibleRows();
    endResetModel();
}

void GridModel::reload()
{
    if (!cursor_)
        return;

    // Not a reset, which would lose the scroll position and the widths of the columns.
    std::vector<int> rows = cursor_->visibleRows();
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    rowNumbers_ = std::move(rows);
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
}

int GridModel::lineOf(int rowNumber) const
{
    const auto found = std::ranges::find(rowNumbers_, rowNumber);
    return found == rowNumbers_.end() ? -1 : static_cast<int>(found - rowNumbers_.begin());
}

int GridModel::dataWidth(int column) const
{
    // Enough rows to judge by; a longer text further down is cut until the user widens its column.
    constexpr std::size_t sample = 500;
    qsizetype width = 0;
    // Up to 999 rows are all read; 1,200 rows give a stride of 2, so 600 are read.
    const std::size_t stride = std::max<std::size_t>(1, rowNumbers_.size() / sample);
    for (std::size_t line = 0; line < rowNumbers_.size(); line += stride)
        width = std::max(width, textOf(valueAt(cursor_->row(rowNumbers_[line]), column), column).size());

    // An empty grid is filled later, and an editable column may grow.
    const GridColumn& described = columns_[column];
    const int position = cursor_->columns().find(described.field);
    if (rowNumbers_.empty() || described.editable) {
        // A declared width of 50 counts as 30 + 2 = 32, and a field that the cursor does not have
        // as 10. A picture's length goes before either, and longer data still wins through the
        // `max`.
        const int declared = position < 0 ? 10 : std::clamp(cursor_->columns()[position].width, 1, 30) + 2;
        width = std::max<qsizetype>(width, described.picture.isEmpty() ? declared : described.picture.size());
    }
    return static_cast<int>(width);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rowNumbers_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

Value GridModel::valueAt(const Row& row, int column) const
{
    // `compute` goes before the field. A field that the row lacks gives a default `Value`, not an
    // error.
    const GridColumn& described = columns_[column];
    if (described.compute)
        return described.compute(row);
    return row.has(described.field) ? row[described.field] : Value{};
}

QString GridModel::textOf(const Value& value, int column) const
{
    const GridColumn& described = columns_[column];
    const QChar mark = grid_.ws.program.decimalMark;
    // Logical values give no text because `Cell` shows them as a check box, so `dataWidth`
    // measures their data as 0 characters.
    switch (value.type()) {
    case Value::Type::Null:
    case Value::Type::Logical: return {};
    case Value::Type::Date: return value.isEmpty() ? QString{} : value.date().toLongText();
    case Value::Type::DateTime:
        // Midnight stands for a date without a time, so the value goes round again as a plain
        // date, where an empty one gives an empty text.
        if (value.dateTime().time() == QTime{0, 0} || value.isEmpty())
            return textOf(value.date(), column);
        return value.date().toLongText() + ' ' + value.dateTime().timeText();
    case Value::Type::Text:
        return trimRight(value.isEmpty() ? QString{} : formatPicture(value, described.picture, mark));
    case Value::Type::Number: break;
    }

    if (!described.picture.isEmpty())
        return formatPicture(value, described.picture, mark).trimmed();
    // A field's number shows as many decimals as its column declares, and a computed one keeps its
    // own count. With ',' as the mark, 12.50 is shown as 12,50.
    const int position = described.compute ? -1 : cursor_->columns().find(described.field);
    const int decimals = position < 0 ? value.number().decimals() : cursor_->columns()[position].decimals;
    return value.number().toString(decimals).replace('.', mark);
}

/// What one cell shows in each of its roles. The value and the colours are worked out once, for whichever roles ask.
class GridModel::Cell {
public:
    Cell(const GridModel& model, const Row& row, int column) : model_{model}, row_{row}, column_{column} {}

    QVariant data(int role)
    {
        switch (role) {
        case Qt::DisplayRole: return model_.textOf(value(), column_);
        case Qt::CheckStateRole:
            return value().type() == Value::Type::Logical ? QVariant{value().flag() ? Qt::Checked : Qt::Unchecked}
                                                          : QVariant{};
        case Qt::TextAlignmentRole: {
            const bool isNumber = value().type() == Value::Type::Number;
            return (Qt::AlignVCenter | (isNumber ? Qt::AlignRight : Qt::AlignLeft)).toInt();
        }
        case Qt::ForegroundRole: return model_.grid_.colors ? colorOrNothing(colors().text) : QVariant{};
        case Qt::BackgroundRole: return model_.grid_.colors ? colorOrNothing(colors().background) : QVariant{};
        default: return {};
        }
    }

private:
    // If the computation throws, `value_` stays empty, so the next role that needs the value tries
    // again.
    const Value& value()
    {
        if (!value_)
            value_ = model_.valueAt(row_, column_);
        return *value_;
    }

    // `data` checks that the grid's `colors` is set before it calls this, as calling an empty
    // `std::function` throws.
    const CellColors& colors()
    {
        if (!colors_)
            colors_ = model_.grid_.colors(row_, column_);
        return *colors_;
    }

    const GridModel& model_;
    // A local of `multiData`, so a cell must not outlive that call.
    const Row& row_;
    int column_;
    std::optional<Value> value_;
    std::optional<CellColors> colors_;
};

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    QModelRoleData asked{role};
    multiData(index, {&asked, 1});
    return asked.data();
}

void GridModel::multiData(const QModelIndex& index, QModelRoleDataSpan roles) const
{
    // Every early way out below then leaves the roles empty, whatever the caller passed in.
    for (QModelRoleData& each : roles)
        each.clearData();
    // The cursor may have lost rows since the last refresh.
    if (!index.isValid() || rowNumberAt(index.row()) > cursor_->rowCount())
        return;

    // No box may open while the grid is being drawn, so a cell that fails shows it by itself.
    const ErrorHandlerScope quiet{[](const RuntimeError& error) -> Recovery { throw error; }};
    const Row row = cursor_->row(rowNumberAt(index.row()));
    Cell cell{*this, row, index.column()};
    for (QModelRoleData& each : roles) {
        // Each role is caught by itself: a computed column that fails shows its message as text,
        // while its alignment and check state stay empty and the other roles go on.
        try {
            each.setData(cell.data(each.role()));
        } catch (const RuntimeError& error) {
            if (each.role() == Qt::DisplayRole)
                each.setData(QVariant{"*** " + error.message});
        } catch (...) {
            // Anything but a `RuntimeError` is handed to the form stack, because Qt's drawing code
            // is not built to let exceptions pass through it. The roles after this one stay empty.
            grid_.ws.component<FormStack>().postpone(std::current_exception());
            return;
        }
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= columnCount())
        return {};
    if (role == Qt::ToolTipRole && !columns_[section].toolTip.isEmpty())
        return columns_[section].toolTip;
    return role == Qt::DisplayRole ? QVariant{plainCaption(columns_[section].title)} : QVariant{};
}

} // namespace korvel
