#include "platform/cursor/row_order.h"

#include "platform/value/text.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace korvel {

namespace {

/// A row with four characters of its key, packed so that the numbers sort as the characters do.
struct TextEntry {
    std::uint64_t slice;
    int row;
    QStringView text;
};
constexpr qsizetype sliceLength = 4;

/// Sorts by slices, and each run of equal slices by the next ones: many times quicker than comparing whole texts,
/// which in a catalogue share their first words. Equal texts stay in the order in which they came.
void sortFrom(std::span<TextEntry> entries, qsizetype start, bool descending)
{
    if (entries.size() < 2)
        return;

    bool goesOn = false;
    for (TextEntry& entry : entries) {
        entry.slice = 0;
        for (qsizetype i = start; i < start + sliceLength; ++i)
            entry.slice = entry.slice << 16 | (i < entry.text.size() ? entry.text[i].unicode() : 0);
        goesOn = goesOn || entry.text.size() > start;
    }
    // Past their ends only the length is left to tell texts apart, should one end in null characters.
    for (TextEntry& entry : entries) {
        entry.slice = goesOn ? entry.slice : entry.text.size();
        entry.slice = descending ? ~entry.slice : entry.slice;
    }

    if (!std::ranges::is_sorted(entries, {}, &TextEntry::slice))
        std::ranges::stable_sort(entries, {}, &TextEntry::slice);
    for (auto run = entries.begin(); goesOn && run != entries.end();) {
        const auto end =
            std::find_if(run, entries.end(), [&](const TextEntry& next) { return next.slice != run->slice; });
        sortFrom({run, end}, start + sliceLength, descending);
        run = end;
    }
}

bool isShortText(const Value& key)
{
    // The limit bounds the depth of `sortFrom`.
    return key.type() == Value::Type::Text && key.text().size() <= 1000;
}

std::vector<int> rowsByText(const std::vector<Value>& keys, bool descending)
{
    // The views stay good: each text shares its characters with its key.
    std::vector<TextEntry> entries;
    entries.reserve(keys.size());
    for (const Value& key : keys)
        entries.push_back({0, static_cast<int>(entries.size()) + 1, withoutTrailingBlanks(key.text())});
    sortFrom(entries, 0, descending);

    std::vector<int> rows(entries.size());
    std::ranges::transform(entries, rows.begin(), &TextEntry::row);
    return rows;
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
        place(row, keyOf(row));
    built_ = true;
}

void RowOrder::rebuild(int rowCount, const std::function<Value(int)>& keyOf)
{
    keys_.clear();
    keys_.reserve(rowCount);
    for (int row = 1; row <= rowCount; ++row)
        keys_.push_back(keyOf(row));
    sorted_.resize(rowCount);
    std::iota(sorted_.begin(), sorted_.end(), 1);
    const auto inOrder = [this](int left, int right) { return precedes(left, right); };
    if (std::is_sorted(sorted_.begin(), sorted_.end(), inOrder))
        return;
    if (std::ranges::all_of(keys_, isShortText))
        sorted_ = rowsByText(keys_, descending_);
    else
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
