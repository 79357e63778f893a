#pragma once

// What the two stand-in note screens share: their frame, the figures they show, and the note's instalments, which
// they only lay out.

#include "framework/framework.h"
#include "noteentry/lines/note_screen.h"
#include "noteentry/payment/bills.h"

namespace korvel {

/// An amount that the screen shows and the user does not type.
class Shown : public tlabel {
public:
    /// Refreshed with its form.
    Shown(const Decimal& amount, const QString& picture);
};

/// A text that the screen shows and the user does not type, such as the name of a code.
class ShownText : public tlabel {
public:
    /// Refreshed with its form, and kept wide enough for that many characters.
    ShownText(const QString& text, int characters);
};

/// A note screen: the header on top, the item in hand, the note's items, and its totals beside its instalments.
class NoteHost : public tform {
protected:
    NoteHost(Workstation& ws, const QString& caption, const QString& name,
             std::source_location where = std::source_location::current());

    /// The screen name that the validators see, from the settings file.
    QString screenSetting(const QString& key, const QString& fallback) const;
    /// A note number that no note and no description line uses yet, so that lines typed here stand apart.
    std::int64_t freeNoteNumber(const QString& table);
    /// Puts the parts in place, and binds the payment part to the note, whose bills are of that kind. F5 adds the
    /// item in hand; Esc closes the screen.
    void place(NoteScreen& note, const Layout& header, const Layout& item, const Layout& totals, Bills bills);

    Grid items_{ws};
    tbutton addItem_{ws, "\\<Incluir item (F5)"};
    tbutton close_{ws, "\\<Fechar"};

private:
    /// As many instalment lines as typed, keeping those that stay.
    void layInstalments(NoteScreen& note);

    Editor paymentTerms_{ws, "", "@!"};
    Editor downPaymentBox_{ws, 0, "999,999,999.99"};
    tlabel cost_;
    int instalmentCount_ = 0;
    Editor instalmentCountBox_{ws, 0, "99"};
    Cursor instalments_;
    Grid instalmentGrid_{ws};
};

/// The product in hand, as a text: "Cimento CP II 50 kg · SC".
QString productCaption(const NoteScreen& note);

/// The columns of the item in hand that both kinds of note keep, and the item's own figures after them.
ColumnValues itemRow(const NoteScreen& note, const ColumnValues& figures);

/// Makes the item in hand a new one, with nothing typed.
void clearItem(Workstation& ws, NoteScreen& note);

} // namespace korvel
