#pragma once

#include "framework/controls/editor.h"

#include <QTableView>

namespace korvel {

/// An invalid colour is the usual one.
struct CellColors {
    QColor text;
    QColor background;
};

struct GridColumn {
    QString field; ///< the cursor's column; a logical one shows as a check box
    QString title;
    QString picture;
    int width = 0; ///< in characters; 0 fits the title and the data
    /// Shown in place of `field`.
    std::function<Value(const Row&)> compute;
    /// Typing or F2 edits the cell; Space or a click ticks a logical one. Space also ticks the first such column of
    /// a row whose current cell cannot be edited.
    bool editable = false;
    /// Sees an edit once it stands in the current row. A refusal puts the old value back and keeps the cell open.
    std::function<Verdict()> onValid;
    /// Shown while the pointer rests on the column's title.
    QString toolTip;
    /// A column of free text that narrows, down to its title, so that the columns beside it show whole in a grid that
    /// is narrower than its columns; the text is cut. Of two such columns the one on the right narrows first.
    bool yields = false;
};

class GridModel;

/// The visible rows of a cursor, in its order. Only the cells on the screen are ever read. The cursor follows the
/// selection; after the program has moved or changed the cursor, `refresh()` makes the grid follow it.
///
/// Enter is left to the form (its default button, or the next field) unless `onKey` takes it.
class Grid : public QTableView, public Field {
public:
    explicit Grid(Workstation& ws);

    /// The cursor must outlive the grid, or the next call.
    void setCursor(Cursor& cursor, std::vector<GridColumn> columns);
    /// Null until one is set.
    Cursor* cursor() const;
    /// What the cell held before the edit that a column's `onValid` sees.
    const Value& valueBeforeEdit() const { return valueBeforeEdit_; }
    /// The height that the grid asks for.
    void setLines(int lines) { lines_ = lines; }
    /// Counted from 0.
    int currentColumn() const { return currentIndex().column(); }
    void setCurrentColumn(int column);
    /// As shown; both are counted from 0.
    QString cellText(int line, int column) const;
    int lineCount() const;

    /// The number of the current row; 0 when there is none.
    Value value() const override;
    void refresh() override;
    QSize sizeHint() const override;

    /// Asked for each cell as it is drawn. `onChange` tells that the user went to another row.
    std::function<CellColors(const Row&, int column)> colors;
    /// A cell of the current row was clicked.
    std::function<void(int column)> onCellClick;

protected:
    void display(const Value& value) override;
    Verdict check() override;
    bool wantsKey(QKeyCombination key) const override;
    bool finishOpenEdit() override { return finishEditing(); }
    void typeKey(QKeyEvent& event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class CellEditor;

    void followCursor();
    int lineHeight() const;
    void fitColumns();
    void fitWidth();
    const GridColumn* editableColumn() const;
    bool toggle();
    /// A row chosen in a cell that cannot be edited, by a click say, is ticked in its first column of ticks.
    bool toggleMark();
    bool startEditing();
    void typeIntoCell(QKeyEvent& event);
    bool finishEditing();
    void closeCell();
    bool store(const GridColumn& column, const Value& value);

    GridModel* model_;
    CellEditor* editor_;
    int lines_ = 12;
    /// What each column would take, and the least that a yielding one takes.
    std::vector<std::pair<int, int>> fitted_;
    int fittedWidth_ = 0;
    bool isFollowing_ = false;
    Value valueBeforeEdit_;
};

} // namespace korvel
