/*
 * Runs the check that all kinds of lookup share and leaves the search itself to the virtual take,
 * forget and showReference. A derived constructor must call place first, because entry and input
 * use the pointer it sets. From then on, leaving the input runs Valid.
 */
#include "lookups/patterns/lookup.h"

#include "datalayer/messages.h"

namespace korvel {

// Label1 is declared ahead of settings_, so the caption is read before the settings are moved
// away.
Lookup::Lookup(Workstation& ws, LookupSettings settings)
    : Container{ws}, Label1{settings.caption}, settings_{std::move(settings)}
{
}

void Lookup::place(Field& input, const std::vector<Layout>& following)
{
    input_ = &input;
    input.onValid = [this] { return Valid(); };

    std::vector<Layout> row{Label1, input.widget()};
    row.insert(row.end(), following.begin(), following.end());
    arrange(*this, horizontal(row));
}

QString Lookup::entry() const
{
    return input_->value().text().trimmed();
}

std::optional<KeepSelection> Lookup::borrowSelection() const
{
    if (!settings_.restoresSelection)
        return std::nullopt;
    return std::optional<KeepSelection>{std::in_place, ws.areas};
}

// An accepted Esc returns before forget or take, so the kept reference stays as it was. An empty
// entry drops the reference even when obriga then refuses it.
Verdict Lookup::Valid(bool tlNaoApresentaMSG)
{
    if (settings_.acceptsEsc && ws.component<Keyboard>().lastKeyWas(Qt::Key_Escape))
        return Verdict::Accept;

    const Verdict accepted = settings_.movesOn ? Verdict::MoveOn : Verdict::Accept;
    if (entry().isEmpty()) {
        forget();
        return obriga ? Verdict::Refuse : accepted;
    }

    // Must live until the return: take may select other areas, and accepted rows are handled
    // inside it.
    const auto selection = borrowSelection();
    if (take(entry()))
        return accepted;
    if (!tlNaoApresentaMSG && !settings_.miss.isEmpty())
        aviso(ws, settings_.miss);
    return Verdict::Refuse;
}

void Lookup::store(const QString& text)
{
    input_->setValue(text);
    Valid();
}

void Lookup::refresh()
{
    const auto selection = borrowSelection();
    Container::refresh();
    showReference();
}

} // namespace korvel
