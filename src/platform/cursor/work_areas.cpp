/*
 * Keeps open cursors under their aliases, with at most one selected. Each area is allocated on its
 * own, so growing the list moves only pointers, and references to cursors and `selected` stay
 * good. Opening a known alias assigns into its existing area for the same reason. Lookups by alias
 * go through placeOf, which trims the name it is given; `open` stores it trimmed.
 */
#include "platform/cursor/work_areas.h"

#include "platform/system/runtime_error.h"

#include <algorithm>

namespace korvel {

struct WorkAreas::Data {
    struct Area {
        QString alias;
        QString source;
        Cursor cursor;
    };

    auto placeOf(const QString& alias)
    {
        const QStringView name = QStringView{alias}.trimmed();
        return std::ranges::find_if(
            areas, [&](const auto& area) { return area && name.compare(area->alias, Qt::CaseInsensitive) == 0; });
    }

    Area* find(const QString& alias)
    {
        const auto place = placeOf(alias);
        return place == areas.end() ? nullptr : place->get();
    }

    Area* takeFreeArea()
    {
        const auto free = std::ranges::find_if(areas, [](const auto& area) { return !area; });
        // The new place at the end is null, like a freed one, until the next line fills it.
        std::unique_ptr<Area>& place = free == areas.end() ? areas.emplace_back() : *free;
        place = std::make_unique<Area>();
        return place.get();
    }

    std::vector<std::unique_ptr<Area>> areas; ///< null where free
    Area* selected = nullptr;
    Cursor missing;
};

WorkAreas::WorkAreas() : data_{std::make_unique<Data>()} {}

WorkAreas::~WorkAreas() = default;

Cursor& WorkAreas::open(const QString& alias, Cursor cursor, const QString& source)
{
    Data::Area* area = data_->find(alias);
    if (!area)
        area = data_->takeFreeArea();
    *area = {alias.trimmed(), source, std::move(cursor)};
    data_->selected = area;
    return area->cursor;
}

void WorkAreas::close(const QString& alias)
{
    const auto place = data_->placeOf(alias);
    if (place == data_->areas.end())
        return;
    // Must come before the reset, which destroys the area that `selected` would still point to.
    if (data_->selected == place->get())
        data_->selected = nullptr;
    place->reset();
    // Only free places at the end are dropped, so the other areas keep theirs. With A, B and C
    // open, closing B leaves a gap; closing C then removes both places.
    while (!data_->areas.empty() && !data_->areas.back())
        data_->areas.pop_back();
}

bool WorkAreas::isOpen(const QString& alias) const
{
    return data_->find(alias) != nullptr;
}

Cursor* WorkAreas::find(const QString& alias)
{
    Data::Area* area = data_->find(alias);
    return area ? &area->cursor : nullptr;
}

Cursor& WorkAreas::operator[](const QString& alias)
{
    if (Cursor* cursor = find(alias))
        return *cursor;
    raiseError(ErrorCode::UnknownCursor, "Cursor '" + alias + "' não está aberto.");
    // The caller needs a reference even now. Assigning a fresh cursor drops whatever an earlier
    // caller put into the shared one.
    return data_->missing = Cursor{};
}

QString WorkAreas::sourceOf(const QString& alias) const
{
    const Data::Area* area = data_->find(alias);
    return area ? area->source : QString{};
}

QStringList WorkAreas::aliases() const
{
    QStringList names;
    for (const auto& area : data_->areas)
        names += area ? area->alias : QString{};
    return names;
}

bool WorkAreas::select(const QString& alias)
{
    data_->selected = data_->find(alias);
    return data_->selected != nullptr;
}

Cursor* WorkAreas::selected()
{
    return data_->selected ? &data_->selected->cursor : nullptr;
}

QString WorkAreas::selectedAlias() const
{
    return data_->selected ? data_->selected->alias : QString{};
}

} // namespace korvel
