#pragma once

#include "platform/cursor/cursor.h"

#include <QStringList>

namespace korvel {

/// The cursors that procedures hand to each other by name. Aliases ignore case. A reference to a cursor stays good
/// until its alias is closed, also when another result is opened under that alias.
class WorkAreas {
public:
    WorkAreas();
    ~WorkAreas();
    Q_DISABLE_COPY_MOVE(WorkAreas)

    /// Opens the cursor in the lowest free area, or in place of the one of that alias, and selects it.
    /// `source` names the table or file that it came from.
    Cursor& open(const QString& alias, Cursor cursor, const QString& source = {});
    /// Closing an alias that is not open does nothing.
    void close(const QString& alias);
    bool isOpen(const QString& alias) const;
    /// Null when not open.
    Cursor* find(const QString& alias);
    /// An alias that is not open is a run-time error, after which the cursor reads as a failed result.
    Cursor& operator[](const QString& alias);
    QString sourceOf(const QString& alias) const;
    /// The alias of each area in order, empty for a free one.
    QStringList aliases() const;

    /// The empty alias selects none; so does one that is not open, and then the result is false.
    bool select(const QString& alias);
    /// Null when none is selected.
    Cursor* selected();
    QString selectedAlias() const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

/// Selects the area that is selected now again when the scope ends.
class KeepSelection {
public:
    explicit KeepSelection(WorkAreas& areas) : areas_{areas}, alias_{areas.selectedAlias()} {}
    ~KeepSelection() { areas_.select(alias_); }
    Q_DISABLE_COPY_MOVE(KeepSelection)

private:
    WorkAreas& areas_;
    QString alias_;
};

} // namespace korvel
