#pragma once

#include "noteentry/lines/exit_line.h"
#include "shell/program/outside_programs.h"
#include "standins/notes/exit_figures.h"
#include "standins/notes/note_host.h"
#include "standins/notes/service_return.h"

namespace korvel {

/// The exit note of the toolbar's "Saidas/Vendas": its header, the item in hand with each field bound to its
/// validator, the note's items, totals and instalments. It keeps the note in memory until F6 records it, and F7 takes
/// the recorded note back; F9 lists the goods of a service order that the note may bring back to their owner, and F10
/// shows the chosen item.
class ExitNoteScreen : public NoteHost {
public:
    explicit ExitNoteScreen(Workstation& ws);

private:
    /// The operation type typed: it must be an exit type of the store, and it sets the note's flags.
    bool takeType();
    void applyType();
    void offerTypes();
    /// Works out the note's figures again, after an item or a totals field changed them.
    void settle();
    /// Taxes the items again when the type, the customer's state or standing is not the one they were taxed for.
    void retaxItems();
    QString typeName() const;
    bool takeCode();
    void addItem();
    void startItem();
    void alterItem();
    /// The totals part, in its order on the screen, and the note's ICMS slots.
    Layout bindTotals();
    bool takeOrder();
    QString carrierName();
    void offerService();
    /// Refuses the field that made an amount of the item in hand or of the note too large to keep.
    bool fits();
    /// Whether the note may be posted as it stands, which says why not; it gives each item its CFOP.
    bool mayPost();
    void record();
    void takeBack();

    ExitNote note_;
    ExitType type_;    ///< the note's operation type, as the sale reads it
    ItemTaxes inHand_; ///< the taxes that a sale gives the product in hand
    QString taxedFor_; ///< the type, customer state and contributor standing that the items were taxed for

    // The header
    Editor filial_{ws, "", "99"};
    Editor order_{ws, 0, "99999999"};
    Editor noteNumber_{ws, "", "@!"};
    Editor numOrd_{ws, 0, "99999999"};
    Editor tpo_{ws, "", "@!"};
    ShownText typeName_{[this] { return typeName(); }, 24};
    Editor tiposaida_{ws, "", "@!"};
    Editor subgrupo_{ws, "", "@!"};
    Editor mfat_{ws, "", "!"};
    Editor mest_{ws, "", "!"};
    Editor mestfiscal_{ws, "", "!"};
    Editor mestreal_{ws, "", "!"};
    Editor mtrabaiest_{ws, "", "!"};
    Editor mtraitemres_{ws, "", "!"};
    Editor icms1_{ws, 0, "99.99"};
    Editor icms2_{ws, 0, "99.99"};
    Editor icms3_{ws, 0, "99.99"};
    Editor customer_{ws, 0, "99999999"};
    // A person has no company name.
    ShownText customerName_{[this] { return note_.mrazsoc.trimmed().isEmpty() ? note_.mnomeclie : note_.mrazsoc; }, 30};
    tbutton customerIdentity_{ws, "\\<Endereço do cliente"};
    Shown freightIcms_{note_.maliqfte, "99.99"};
    Editor seller_{ws, "", "@!"};
    Shown commission_{note_.mpercomven, "999.99"};
    Editor carrier_{ws, "", "@!"};
    ShownText carrierName_{[this] { return carrierName(); }, 30};
    Editor meansOfTransport_{ws, "", "@!"};
    ShownText meansName_{note_.mdescricao, 15};
    Editor plate_{ws, "", "@!"};
    Editor vehicleState_{ws, "", "@!"};
    Editor destination_{ws, "", "@!"};
    Editor depositDestination_{ws, "", "@!"};
    ShownText destinationName_{note_.mnomfildest, 30};
    Editor coupon_{ws, 0, "99999999"}; ///< the fiscal coupon that a consumer note is made from
    Cursor orderItems_;                ///< what is left to deliver of the order taken

    // The item in hand
    Editor code_{ws, "", "@!"};
    tlabel description_;
    Editor unit_{ws, "", "@!"};
    Editor quantity_{ws, 0, "999,999.999"};
    Editor price_{ws, 0, "999,999,999.99"};
    Editor discountRate_{ws, 0, "999.99"};
    Editor unitDiscount_{ws, 0, "999,999,999.99"};
    Editor ipiRate_{ws, 0, "999.99"};
    Editor icmsRate_{ws, 0, "99.99"};
    Editor icmsBase_{ws, 0, "999.99"};
    Editor cf_{ws, "", "9999"};
    Editor cm_{ws, "", "99"};
    Editor ct_{ws, "", "999"};
    Shown gross_{note_.line.mpretot, "999,999,999.99"};
    Shown lineDiscount_{note_.line.mvalordesc, "999,999,999.99"};
    Shown net_{note_.line.mprecodesc, "999,999,999.99"};
    Shown withIpi_{note_.line.mprecofinal, "999,999,999.99"};

    // The totals and what is left to deliver of the order, on pages that outlive the fields on them
    tpageframe totalsPages_{ws};
    Grid orderItemsGrid_{ws};
    Shown goods_{note_.mtotmerc, "999,999,999.99"};
    Shown ipi_{note_.mtotipi, "999,999,999.99"};
    Shown weight_{note_.mtotpeso, "999,999.999"};
    Editor noteValue_{ws, 0, "999,999,999.99"}; ///< worked out, not typed: the focus passes through it
    Editor freightRate_{ws, 0, "999.99"};
    Editor freight_{ws, 0, "999,999,999.99"};
    Editor insuranceRate_{ws, 0, "999.99"};
    Editor insurance_{ws, 0, "999,999,999.99"};
    Editor costCentre_{ws, "", "99999"};
    ShownText costCentreName_{note_.mnomccusto, 20};
    Editor commissionRate_{ws, 0, "999.99"};
    Editor commissionValue_{ws, 0, "999,999,999.99"};
    Editor noteDiscountRate_{ws, 0, "999.99"};
    Editor discount_{ws, 0, "999,999,999.99"};
    tcheckbox substitution_{ws, "Substituição tributária"};
    Editor substitutionRate_{ws, 0, "999.99"};
    TotalsPart totals_{ws, note_};

    /// Base, rate and ICMS of one of the note's ICMS slots.
    struct IcmsSlot {
        explicit IcmsSlot(Workstation& ws);

        Editor base;
        Editor rate;
        Editor value;
    };
    /// The five slots, and the three further ones.
    std::vector<std::unique_ptr<IcmsSlot>> slots_;
    std::vector<std::unique_ptr<IcmsSlot>> furtherSlots_;
    std::vector<std::unique_ptr<Shown>> furtherValues_;

    // Goods that came for a service, going back
    ServiceReturn service_;
    tbutton record_{ws, "\\<Gravar nota (F6)"};
    tbutton takeBack_{ws, "Es\\<tornar nota (F7)"};
    tlabel state_;
    bool recorded_ = false;
};

void KorwSaid(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
