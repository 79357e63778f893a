#pragma once

// A lookup lets the user name one business record, and keeps the reference for its host form. There are three ways
// of checking an entry, and each lookup is one of them with its settings and a few rules of its own:
//
//     CodeLookup   a code, sought in a work area          code_lookup.h
//     PickList     a name of a list that is read once     pick_list.h
//     NameLookup   the start of a name, on the server     name_lookup.h

#include "datalayer/workstation.h"
#include "framework/controls/display.h"
#include "framework/controls/layout.h"

namespace korvel {

struct LookupSettings {
    QString caption;
    /// The warning for an entry that names no record; none when empty.
    QString miss;
    /// Nothing is checked when the last key was Esc.
    bool acceptsEsc = false;
    /// An accepted entry sends the focus to the next control, wherever the user clicked.
    bool movesOn = false;
    /// The caller's work area is selected again; otherwise the lookup's own stays selected.
    bool restoresSelection = false;
};

/// A caption and an input control. A host that lines its captions up may place `Label1` in a cell of its own.
class Lookup : public Container {
public:
    /// What leaving the input runs. With true, a miss is refused without its warning.
    Verdict Valid(bool tlNaoApresentaMSG = false);
    /// Enters a text as the user would, and checks it.
    void store(const QString& text);
    /// Shows the record of the kept reference.
    void refresh() override;

    tlabel Label1;
    /// An empty entry is refused, without a message.
    bool obriga = false;

protected:
    Lookup(Workstation& ws, LookupSettings settings);

    /// For the constructor, once: arranges the caption, the input and what follows it.
    void place(Field& input, const std::vector<Layout>& following = {});
    Field& input() const { return *input_; }
    /// What the input holds, without the blanks around it.
    QString entry() const;
    /// While the result lives, other work areas may be selected.
    std::optional<KeepSelection> borrowSelection() const;

    /// Keeps the record that an entry names; false when there is none.
    virtual bool take(const QString& text) = 0;
    /// The input was left empty.
    virtual void forget() = 0;
    virtual void showReference() = 0;

private:
    const LookupSettings settings_;
    Field* input_ = nullptr;
};

} // namespace korvel
