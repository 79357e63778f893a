#pragma once

#include "noteentry/lines/entry_line.h"
#include "noteentry/purchasing/cost_composition.h"
#include "shell/program/outside_programs.h"
#include "standins/notes/note_host.h"
#include "standins/notes/service_return.h"

namespace korvel {

/// The entry note of the toolbar's "Entradas/Compras Sem Emissão": its header, the item in hand with each field bound
/// to its validator, the note's items, totals and instalments. It keeps the note in memory until F6 records it and
/// receives its purchase order (cost composition and requisition); F7 takes the recorded note back, and F8 shows the
/// stock of the chosen item's product. F9 lists the goods of a service order that the note may bring back. F10 shows
/// the chosen item with the components of its cost.
class EntryNoteScreen : public NoteHost {
public:
    explicit EntryNoteScreen(Workstation& ws);

private:
    bool takeCode();
    QString supplierName();
    /// The operation type typed: one of the store's, whose flags the note then takes.
    bool takeType();
    /// The store's entry types, to choose from.
    void offerTypes();
    /// The note's value, from its goods, IPI, freight and expenses less its discount, as the header records it.
    void sumNote();
    /// Refuses the field that made an amount of the item in hand or of the note too large to keep.
    bool fits();
    /// What the note is posted with besides what the screen's variables hold.
    PostedHeader postedHeader() const;
    /// Whether the note may be posted: its numbers are free and its instalments add up.
    bool mayPost();
    /// "Nota gravada.", and what posting leaves out.
    QString postedMessage();

    /// What one F6 works with, and what its steps hand on to the next ones.
    struct Posting {
        std::vector<NoteInstalment> instalments;
        NoteComposition composition; ///< the screen's, until the note is posted
        Oid document = oid::none;    ///< the note's origin document, once written
    };
    /// The steps of posting the note, in their order, and those of taking it back.
    std::vector<PostingStep> postingSteps(Posting& posting, const std::optional<HeldNumber>& number);
    std::vector<PostingStep> takeBackSteps(const std::optional<HeldNumber>& number);
    /// The origin document and its payables, where the operation type gives them.
    bool writeTitles(Posting& posting);
    bool writeNote(const Posting& posting);
    /// The cost components of the purchase order or request received, with the note's discount shared over them.
    bool composeCosts(Posting& posting);
    /// A requisition for each order received that was bought for a requester.
    bool openRequisitions();
    bool recalculate(EntryField edited);
    void addItem();
    void startItem();
    void alterItem();
    void record();
    /// Puts the note's items in the order of the products of the purchase order received, each numbered by its
    /// product's place in the order, so that it takes the components of its own product; a product that the note
    /// lacks leaves its number unused, and the items that the order does not buy come after.
    void followOrder();
    void takeBack();
    void showStock();
    void offerService();
    /// The purchasing names of the orders that the note receives: the header's, then those of its items.
    QStringList ordersReceived() const;

    EntryNote note_;
    NoteComposition composition_;
    bool recorded_ = false;
    QString typeCaption_;
    Decimal openOrder_;                          ///< the value of the open items of the order typed in the header
    std::map<std::int64_t, QString> itemOrders_; ///< the purchasing name of each order named on an item
    bool deliveredOnSite_ = false;               ///< the goods go straight to the building site
    Cursor lines_;                               ///< the note's items

    // The header
    Editor filial_{ws, "", "99"};
    Editor order_{ws, 0, "99999999"};
    Editor noteNumber_{ws, "", "@!"};
    Editor numOrd_{ws, 0, "99999999"};
    Editor tpo_{ws, "", "@!"};
    ShownText typeName_{typeCaption_, 20};
    Editor supplier_{ws, 0, "9999999999"};
    std::pair<Oid, QString> namedSupplier_{oid::none, {}}; ///< the supplier whose name was read last
    ShownText supplierName_{[this] { return supplierName(); }, 30};
    Editor issued_{ws, Date{}};
    Editor arrived_{ws, Date{}};
    Editor branchState_{ws, "", "!!"};
    Editor destinationState_{ws, "", "!!"};
    Editor mfat_{ws, "", "!"};
    Editor mest_{ws, "", "!"};
    tcheckbox printed_{ws, "Nota emitida pela empresa"};

    // The item in hand
    Editor code_{ws, "", "@!"};
    tlabel description_;
    Editor unit_{ws, "", "@!"};
    Editor quantity_{ws, 0, "999,999.999"};
    Editor price_{ws, 0, "999,999,999.99"};
    Editor discountRate_{ws, 0, "999.99"};
    Editor discount_{ws, 0, "999,999,999.99"};
    Editor ipiRate_{ws, 0, "999.99"};
    Editor ipi_{ws, 0, "999,999,999.99"};
    Editor reduction_{ws, 0, "999.99"};
    Editor ipiMessage_{ws, "", "99"};
    Editor total_{ws, 0, "999,999,999.99"};
    Editor icmsBase_{ws, 0, "999.99"};
    Editor cf_{ws, "", "9999"};
    Editor cm_{ws, "", "99"};
    Editor ct_{ws, "", "999"};
    Editor itemOrder_{ws, 0, "99999999"};
    Shown firstUnits_{note_.line.quantunid1, "999,999.999"};
    Shown withIpi_{note_.line.mprecoipi, "999,999,999.99"};
    // A return names the exit note of the sale, its number and series, which gives the item its seller
    QString returnedNote_;
    Editor returnedNoteBox_{ws, "", "@R! ######-XXX"};
    tlabel saleOrder_;
    ShownText saleSeller_{note_.mcodvend, 5};

    // The totals
    Shown goods_{note_.mtotmerc, "999,999,999.99"};
    Shown ipiTotal_{note_.mtotipi, "999,999,999.99"};
    Editor noteDiscount_{ws, 0, "999,999,999.99"};
    Shown freight_{note_.mvalfrete, "999,999,999.99"};
    Shown expensesIn_{note_.mdespincl, "999,999,999.99"};
    Shown expensesOut_{note_.mdespnincl, "999,999,999.99"};
    Shown openOrderShown_{openOrder_, "999,999,999.99"};
    Shown noteValue_{note_.valcontab, "999,999,999.99"};

    // The purchase order received
    Grid components_{ws};
    Shown bodyFreight_{composition_.mValFrete, "999,999,999.99"};
    Shown bodyExpensesIn_{composition_.mDespIncl, "999,999,999.99"};
    Shown bodyExpensesOut_{composition_.mDespNIncl, "999,999,999.99"};
    Shown icmsOnExpenses_{composition_.mICMSDespNI, "999,999,999.99"};
    Shown ipiOnFreight_{composition_.mIPIFrete, "999,999,999.99"};
    Shown substitution_{composition_.ValSubsTri, "999,999,999.99"};
    std::int64_t request_ = 7; ///< the purchase request that the note receives; 7 is none
    Editor requestBox_{ws, 0, "99999999"};
    tcheckbox onSite_{ws, "Entregar na obra"};
    tbutton record_{ws, "\\<Gravar nota (F6)"};
    tbutton takeBack_{ws, "Es\\<tornar nota (F7)"};
    tbutton stock_{ws, "E\\<stoque (F8)"};
    tlabel state_;

    // The company's goods that went out for a service, coming back
    ServiceReturn service_;
};

void KorwEntr(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
