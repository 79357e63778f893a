#pragma once

#include "framework/controls/grid.h"

#include <QAbstractTableModel>

namespace korvel {

/// The lines of a grid: it keeps only the numbers of the cursor's visible rows, and formats a cell when it is asked.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid& grid) : QAbstractTableModel{&grid}, grid_{grid} {}

    void setCursor(Cursor& cursor, std::vector<GridColumn> columns);
    /// Reads the cursor's rows, filter and order again.
    void reload();

    Cursor* cursor() const { return cursor_; }
    const GridColumn& column(int number) const { return columns_.at(number); }
    int rowNumberAt(int line) const { return rowNumbers_.at(line); }
    /// -1 for a row that is not shown.
    int lineOf(int rowNumber) const;
    /// The characters that the column's data needs.
    int dataWidth(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /// Reads the row once for all the roles that a drawn cell asks for.
    void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Value valueAt(const Row& row, int column) const;
    QString textOf(const Value& value, int column) const;
    class Cell;

    Grid& grid_;
    Cursor* cursor_ = nullptr;
    std::vector<GridColumn> columns_;
    std::vector<int> rowNumbers_;
};

} // namespace korvel
