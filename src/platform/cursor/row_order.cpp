#include "platform/cursor/row_order.h"

#include "platform/value/text.h"

#include <algorithm>
#include <numeric>

namespace korvel {

namespace {

Value trimmedKey(const Value& key)
{
    return key.type() == Value::Type::Text ? trimRight(key.text()) : key;
}

} // namespace

void RowOrder::touch(int row)
{
    if (!built_ || (!touched_.empty() && touched_.back() == row))
        return;
    touched_.push_back(row);
    // Past this share of the rows, sorting anew is quicker than moving them one by one.
    if (touched_.size() > 16 + sorted_.size() / 8)
        reset();
}

void RowOrder::reset()
{
    *this = RowOrder{descending_};
}

void RowOrder::update(int rowCount, const std::function<Value(int)>& keyOf)
{
    if (!built_)
        rebuild(rowCount, keyOf);
    // Should a key throw, the order is built anew next time.
    built_ = false;
    for (const int row : std::exchange(touched_, {}))
        place(row, trimmedKey(keyOf(row)));
    built_ = true;
}

void RowOrder::rebuild(int rowCount, const std::function<Value(int)>& keyOf)
{
    keys_.clear();
    keys_.reserve(rowCount);
    for (int row = 1; row <= rowCount; ++row)
        keys_.push_back(trimmedKey(keyOf(row)));
    sorted_.resize(rowCount);
    std::iota(sorted_.begin(), sorted_.end(), 1);
    const auto inOrder = [this](int left, int right) { return precedes(left, right); };
    if (!std::is_sorted(sorted_.begin(), sorted_.end(), inOrder))
        std::stable_sort(sorted_.begin(), sorted_.end(), inOrder);
}

void RowOrder::place(int row, Value key)
{
    if (row > std::ssize(keys_)) {
        keys_.push_back(std::move(key));
    } else if (keys_[row - 1] == key) {
        return;
    } else {
        sorted_.erase(sorted_.begin() + positionOf(row));
        keys_[row - 1] = std::move(key);
    }
    sorted_.insert(sorted_.begin() + positionOf(row), row);
}

bool RowOrder::precedes(int left, int right) const
{
    const std::weak_ordering order = compare(keys_[left - 1], keys_[right - 1]);
    return order == 0 ? left < right : (order < 0) != descending_;
}

std::ptrdiff_t RowOrder::positionOf(int row) const
{
    if (lastPosition_ < std::ssize(sorted_) && sorted_[lastPosition_] == row)
        return lastPosition_;
    return std::ranges::partition_point(sorted_, [&](int other) { return precedes(other, row); }) - sorted_.begin();
}

int RowOrder::neighbour(int row, int step) const
{
    const std::ptrdiff_t count = std::ssize(sorted_);
    const std::ptrdiff_t position = row != 0 ? positionOf(row) + step : step > 0 ? 0 : count - 1;
    if (position < 0 || position >= count)
        return 0;
    lastPosition_ = position;
    return sorted_[position];
}

int RowOrder::firstFrom(const Value& key) const
{
    const auto found = std::ranges::partition_point(sorted_, [&](int row) {
        const std::weak_ordering order = compare(keys_[row - 1], key);
        return descending_ ? order > 0 && !matches(row, key) : order < 0;
    });
    lastPosition_ = found - sorted_.begin();
    return found == sorted_.end() ? 0 : *found;
}

bool RowOrder::matches(int row, const Value& key) const
{
    const Value& own = keys_[row - 1];
    if (own.type() != Value::Type::Text || key.type() != Value::Type::Text)
        return compare(own, key) == 0;
    // The blanks of the key count, so that a padded "12  " does not find "123 ".
    const QString start = key.text();
    const QString text = own.text();
    return sameText(QStringView{text}.left(start.size()), start);
}

} // namespace korvel
