#pragma once

#include "platform/value/value.h"

#include <functional>
#include <vector>

namespace korvel {

/// The rows of a cursor sorted by one index tag; rows with equal keys stay in row order. Changes are only noted, and
/// worked in when the order is next needed. Row 0 stands for "no row".
class RowOrder {
public:
    explicit RowOrder(bool descending) : descending_{descending} {}

    /// Notes that a row was changed or added.
    void touch(int row);
    /// Notes that any row may have changed or gone.
    void reset();
    bool isStale() const { return !built_ || !touched_.empty(); }
    /// Must come before the readers below while the order is stale.
    void update(int rowCount, const std::function<Value(int row)>& keyOf);

    /// The row after (step 1) or before (step -1) the given one. From row 0 these are the first and the last.
    int neighbour(int row, int step) const;
    /// The first row that matches the key or would follow it.
    int firstFrom(const Value& key) const;
    /// Whether the row's key equals the given one or, as a text, begins with it.
    bool matches(int row, const Value& key) const;

private:
    void rebuild(int rowCount, const std::function<Value(int)>& keyOf);
    void place(int row, Value key);
    bool precedes(int left, int right) const;
    std::ptrdiff_t positionOf(int row) const;

    bool descending_;
    bool built_ = false;
    std::vector<Value> keys_; ///< by row
    std::vector<int> sorted_;
    std::vector<int> touched_;
    mutable std::ptrdiff_t lastPosition_ = 0; ///< spares a walk the search for where it stands
};

} // namespace korvel
