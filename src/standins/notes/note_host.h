#pragma once

// What the two stand-in note screens share: their frame, the figures they show, and the note's instalments, which
// they only lay out.

#include "framework/framework.h"
#include "noteentry/lines/note_screen.h"
#include "noteentry/payment/bills.h"
#include "standins/host_fields.h"
#include "standins/notes/note_effects.h"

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
    /// The same with a text worked out as it is refreshed.
    ShownText(std::function<QString()> text, int characters);
};

/// A note screen: the header on top, the item in hand, the note's items, and its totals beside its instalments. On a
/// display too small for them they scroll, and follow the focus; the row of buttons stays under them.
class NoteHost : public tform {
public:
    /// Gives back the internal number that the screen held for a note that it did not post.
    ~NoteHost() override;

protected:
    NoteHost(Workstation& ws, const QString& caption, const QString& name,
             std::source_location where = std::source_location::current());

    /// The screen name that the validators see, from the settings file.
    QString screenSetting(const QString& key, const QString& fallback) const;
    /// An internal number that no note of either kind and no description line uses yet, so that lines typed here
    /// stand apart.
    std::int64_t freeNoteNumber();
    /// Puts the parts in place, and binds the payment part to the note, whose bills are of that kind. The managerial
    /// cost follows the payment plan when the settings say "CustoPeloPagamento=S", and the instalments shown are laid
    /// out anew whenever the note's value changes, as F6 would post them. F5 adds the item in hand, F10
    /// opens the item chosen in the grid; Esc closes the screen, once the user agrees to drop a note typed there.
    void place(NoteScreen& note, const Layout& header, const Layout& item, const Layout& totals, Bills bills);

    /// The boxes of the line in hand count in the note's figures as they are left, and only as far as the note can
    /// keep them: after a box's own rule, `settle` works the figures out and `fits` warns of an amount too large for
    /// the note, which keeps the focus in the box and puts the note's figures back as they were before it. What was
    /// typed stays in the box, to be corrected.
    template<typename Note>
    void keepWithinTheNote(Note& note, std::initializer_list<Field*> boxes, const std::function<void()>& settle,
                           const std::function<bool()>& fits)
    {
        for (Field* box : boxes)
            box->onValid = [&note, settle, fits, rule = box->onValid] {
                const Note before = note;
                const Verdict verdict = rule();
                if (verdict == Verdict::Refuse)
                    return verdict;
                settle();
                if (fits())
                    return verdict;
                note = before;
                settle();
                return Verdict::Refuse;
            };
    }

    /// Whether the screen holds a note that was typed and not recorded, which Esc then asks before dropping.
    std::function<bool()> holdsTypedNote;

    /// The note's instalments, laid out first when the note has a payment condition and none are, and anew when the
    /// note's value has changed since they were; a bill left without a number is numbered after the note:
    /// "000123/01".
    std::vector<NoteInstalment> instalmentsOf(NoteScreen& note);
    /// Whether the instalments add up to the note's value; a note without instalments does. Warns when they do not.
    bool instalmentsAddUp(NoteScreen& note);
    /// Whether an internal number is free for a new note: no note of either kind has it. Warns when it is taken, with
    /// the next number that is free.
    bool isFreeOrdem(std::int64_t numOrd);
    /// The internal number that a new note starts with: the next that no note has and no desk has registered. The
    /// screen registers it as the back office registers every number it draws, and holds it until the note is posted
    /// or the screen closes, so that no other desk or procedure takes it meanwhile.
    std::int64_t proposeOrdem();
    /// Whether the note may be posted under its internal number: no note of either kind has it, and it is the one that
    /// the screen holds, or one typed that the screen registers in its place. Warns when not.
    bool holdsOrdem(const NoteScreen& note);
    /// Whether the note is on file under the number that the screen holds, which it then keeps when it closes.
    void setPosted(bool posted) { posted_ = posted; }
    /// Whether the note's number is not yet on file in its series, among the notes of the table that meet the
    /// further condition. Warns when it is.
    bool isNewNoteNumber(const NoteScreen& note, const QString& table, const Statement& further);
    /// Whether the note has a number, or the invoicing gives it one. Warns when it has none.
    bool hasNoteNumber(const NoteScreen& note);
    /// The number that posting the note registers, under a new entry of the registry; none for a note without one.
    std::optional<HeldNumber> numberToClaim(const NoteScreen& note, NoteSide side);
    /// The number that taking the note back frees, under the entry that holds it; none when no entry does. A failure
    /// to read it says that the note was not taken back.
    std::optional<HeldNumber> numberToRelease(const NoteScreen& note, NoteSide side);
    /// The first step of posting the note: registers its number in its series, as every other writer of notes and
    /// invoices registers the numbers it takes, so that of two desks that post one number at once the second waits for
    /// the first and is refused. A number that is held by no note on file is another desk's, being written or left by
    /// a program that died, whose next opening of the screen frees it.
    PostingStep claimNoteNumber(const NoteScreen& note, NoteSide side, const QString& table, const Statement& further,
                                const std::optional<HeldNumber>& number);
    /// The step of taking the note back that frees its number.
    PostingStep releaseNoteNumber(const NoteScreen& note, NoteSide side, const std::optional<HeldNumber>& number);

    Grid items_{ws};
    tbutton addItem_{ws, "\\<Incluir item (F5)"};
    tbutton alterItem_{ws, "\\<Alterar item (F10)"};
    /// Makes the note's financial side anew: its titles go, and an empty origin document takes their place.
    tbutton remakeFinance_{ws, "\\<Refazer financeiro"};
    tbutton close_{ws, "\\<Fechar"};

private:
    /// As many instalment lines as typed, keeping the bill numbers of those that stay, due and valued by the plan of
    /// the note's payment condition when it has that many, else monthly in equal parts. With none typed, as many as
    /// the condition's plan has.
    void layInstalments(NoteScreen& note);

    /// Registers the number for this screen: false when another desk or procedure has it, or the registry could not
    /// be written, which has been shown.
    bool registerOrdem(std::int64_t numOrd);

    Decimal laidFor_;          ///< the note's value when the instalments were laid out
    QString laidOn_;           ///< the payment condition that they were laid out on
    std::int64_t claimed_ = 0; ///< the internal number that the screen holds in the registry, if any
    bool posted_ = false;      ///< whether a note on file has that number

    Editor paymentTerms_{ws, "", "@!"};
    Editor downPaymentBox_{ws, 0, "999,999,999.99"};
    Editor monthlyRate_{ws, 0, "999.99"};
    tlabel cost_;
    int instalmentCount_ = 0;
    Editor instalmentCountBox_{ws, 0, "99"};
    Cursor instalments_;
    Grid instalmentGrid_{ws};
};

/// The fields of a note's totals part, each checked by `vpercval` under its variable's name. After a field is left
/// the focus takes the further steps that the check asks for: over the next field, or one or two more back when the
/// field was left by Shift+Tab or Up.
class TotalsPart {
public:
    TotalsPart(Workstation& ws, NoteScreen& note) : ws_{ws}, note_{note} {}

    /// `porigem` as the screen hands it to `vpercval`. `then` runs after the field is accepted, before the focus
    /// moves on: the screen works out what follows from the value.
    template<class Variable>
    void add(Field& box, Variable& variable, const QString& name, int porigem = 0, std::function<void()> then = {})
    {
        bindRule(box, variable, [this, &box, name, porigem, then = std::move(then)] {
            if (!check(box, name, porigem))
                return false;
            if (then)
                then();
            return true;
        });
    }

private:
    bool check(Field& box, const QString& name, int porigem);

    Workstation& ws_;
    NoteScreen& note_;
};

/// The largest amount that a note's amount columns keep, numeric(15,2).
inline const Decimal largestAmount = Decimal::fromScaled(999999999999999, 2);
/// Whether each amount fits in a note's amount column; warns of the first that does not, so that the field that made
/// it keeps the focus.
bool fitsTheNote(Workstation& ws, std::initializer_list<Decimal> amounts);

/// The operation types that a kind of note takes, by the first digit of their codes.
struct NoteTypes {
    QString kinds; ///< "2389": sales, returns to the supplier, other exits and transfers
    QChar usual;   ///< the kind of the type that a new note starts on
    QString way;   ///< "saída" or "entrada", as a refusal names it
};

/// The type that a new note starts on: the one that the settings name when the note takes it, else the store's first
/// of the usual kind; empty when the store has none.
QString startingType(Workstation& ws, const QString& named, const NoteTypes& types);
/// Whether the code names a type of the store that the note takes; warns when not.
bool isNoteType(Workstation& ws, const QString& code, const NoteTypes& types);
/// The list of the types that the note takes, for the user to choose from; the code chosen, or empty.
QString pickNoteType(Workstation& ws, const NoteTypes& types);

/// The state of a branch's main address. The back office's start-up does not read the desk's own, so a note that is
/// issued at a branch takes its state from there.
QString branchStateOf(Workstation& ws, const QString& branch);

/// The product in hand, as a text: "Cimento CP II 50 kg · SC".
QString productCaption(const NoteScreen& note);

/// The columns of the item in hand that both kinds of note keep, and the item's own figures after them. Its message
/// code is the one typed, else its product's.
ColumnValues itemRow(const NoteScreen& note, const ColumnValues& figures);

/// Makes the item in hand a new one, with nothing typed.
void clearItem(Workstation& ws, NoteScreen& note);

} // namespace korvel
