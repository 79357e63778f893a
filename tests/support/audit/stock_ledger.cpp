/*
 * Works out what each stock figure in scope should be by now and reports where the tables say
 * otherwise. openLedger has to run before the activity under test, as it takes the figures and
 * reserved quote items that everything later is measured from. checkLedger starts a Ledger on that
 * snapshot, adds the signed movements of the notes numbered after lastNumOrd, then compares the
 * result with a fresh reading by stockFigures. With salesToo set, only fiscal and real stock are
 * moved by notes and compared; otherwise assembly, reservation and month figures are too.
 * checkLotReservations is a separate query that needs no snapshot.
 */
#include "support/audit/stock_ledger.h"

// The movements are worked out here once more, with none of the code that made them. Only the notes written since the
// opening are read, by their internal numbers, and the stock rows of the products in scope.

namespace korvel::test {
namespace {

// Read for each branch from ITEMFILEST. Apart from the first two, which figureName renames, these
// strings are also the figure names that the ledger passes to move, so a movement booked under a
// name missing here would never be compared.
const QStringList branchColumns{"QUANT",        "ESTESTRATE", "QTDERESERV", "QTDEMONTAG", "QTDAMONTAR",
                                "QTDEAFATURAR", "VALVENMES",  "QTVENDMES",  "VALVEDIMES", "QTVEDIMES",
                                "VALCOMPMES",   "QTCOMPMES",  "VALCODIMES", "QTCODIMES"};
// Stands in the branch's place in a key for the product's total over its branches, which
// PRODUTOCAD keeps.
constexpr auto allBranches = "**";

/// The attribute of an operation type that keeps the month's figures.
constexpr Oid keepsMonthAttribute = 15887;

// The same stock is QUANT on a branch row and QTFISCAL on the product row, and likewise ESTESTRATE
// and QTREAL. One name for both lets apply move the branch and the total with the same figure.
QString figureName(const QString& column)
{
    if (column == "QUANT" || column == "QTFISCAL")
        return "fiscal";
    if (column == "ESTESTRATE" || column == "QTREAL")
        return "real";
    return column;
}

// Codes are trimmed because the same product may come padded from one table and not from another.
// The result, such as "123 01 fiscal", is split again at its spaces by checkLedger, which takes
// all from the third part on as the figure.
QString keyOf(const QString& product, const QString& branch, const QString& figure)
{
    return product.trimmed() + ' ' + branch.trimmed() + ' ' + figure;
}

// Without a scope the statement is left as it is, so all products are read. The joiner must fit
// the statement: " where " if it has no condition yet, " and " if it has one, " and r." if the
// column also needs its table's alias.
Statement inScope(Statement statement, const ProductScope& products, const QString& joiner = " where ")
{
    if (products)
        statement += {joiner + "CODPRO in (?)", ValueList{*products}};
    return statement;
}

enum class Flow { Exit, Entry };

/// The series that name the notes of the assembly cycle and of the loose components of kits.
enum class NoteRole { Other, AssemblyExit, LooseExit, AssemblyEntry, KitEntry, ExitReversal, EntryReversal };

// The flow must be known first, as the prefixes are told apart only within their own table. OS2
// and OE have to match the whole trimmed series, the others only its beginning.
NoteRole roleOf(Flow flow, const QString& series)
{
    const QString s = series.trimmed();
    if (flow == Flow::Exit) {
        if (s.startsWith("OM"))
            return NoteRole::AssemblyExit;
        if (s == "OS2")
            return NoteRole::LooseExit;
        if (s.startsWith('Y'))
            return NoteRole::ExitReversal;
        return NoteRole::Other;
    }
    if (s.startsWith("OC"))
        return NoteRole::AssemblyEntry;
    if (s == "OE")
        return NoteRole::KitEntry;
    if (s.startsWith('X'))
        return NoteRole::EntryReversal;
    return NoteRole::Other;
}

struct Note {
    Flow flow;
    Cursor header; ///< on its one row
    Cursor lines;
    NoteRole role;

    QString branch() const { return header.trimmed("FILIAL"); }
    // The number at the front of NUMNOTA is used as the quote's NUMPED wherever a note is tied to
    // its quote.
    std::int64_t order() const { return leadingInteger(header.trimmed("NUMNOTA")); }
    // EST "1" moves fiscal stock, "2" real stock and "3" both; any other value moves neither.
    bool moves(char stock) const { return header.is("EST", "3") || header.is("EST", QString{stock}); }
};

// Holds the figures as they should be, starting from the opening ones. Movements only add to them,
// so the order in which notes are applied does not matter.
class Ledger {
public:
    Ledger(Store& store, StockFigures opening, bool salesToo)
        : store_{store}, due_{std::move(opening)}, salesToo_{salesToo}
    {
    }

    /// What the note moved, or with -1 what its undo gave back.
    void apply(const Note& note, int sign)
    {
        // FILTRANSF has two uses, told apart by its first character: a digit names the branch that
        // receives a transfer, a letter marks a deposit's note.
        const QString destination = note.header.trimmed("FILTRANSF");
        const bool isTransfer = !destination.isEmpty() && destination.front().isDigit();
        const bool isDepositNote = !destination.isEmpty() && destination.front().isLetter();
        // A transfer's entry is counted with its exit, and a deposit's notes move the deposit alone.
        if (note.flow == Flow::Entry && isTransfer)
            return;

        const bool keepsMonth = keepsMonthOf(note.header.trimmed("TPO"));
        const int out = note.flow == Flow::Exit ? -1 : 1;
        for (const Row& line : note.lines) {
            // On a booked line the month counts a purchase at CUSTOMES, even if the note is an
            // exit. On a deposit's note these are the only lines that count.
            const bool isBooked = line.integer("MESCOMPRA") == 1;
            if (line.integer("ATUAITEM") != 1 || (isDepositNote && !isBooked))
                continue;
            const QString product = line.text("CODPRO");
            // Texts, services and the items described only by their lines hold no stock.
            if (product.trimmed().startsWith('T') || product.trimmed() == "00000" || product.trimmed() == "99999")
                continue;
            const Decimal factor = factorOf(line);
            // For an exit of 2 boxes of 12, q is 1 * -1 * 2 * 12 = -24. Undoing the same note with
            // sign -1 gives +24, so a step and its undo cancel out.
            const Decimal q = sign * out * line.number("QUANT") * factor;
            for (const auto& [figure, stock] : {std::pair{"fiscal", '1'}, {"real", '2'}}) {
                if (!note.moves(stock))
                    continue;
                move(product, note.branch(), figure, q);
                move(product, allBranches, figure, q);
                // The exit took q, which is negative, from its own branch, so -q adds the same
                // quantity to the destination.
                if (isTransfer)
                    move(product, destination, figure, -q);
                if (keepsMonth)
                    addToMonth(note, line, product, figure, q, isBooked, factor);
            }
            // Stands outside the loop over the two stocks, so a line moves the reservation once,
            // whatever EST says. An assembly exit has a negative q and frees its components; an
            // entry has a positive one and reserves the finished kit.
            if (movesReservation(note, product))
                move(product, note.branch(), "QTDERESERV", q);
        }
    }

    /// The quote's kits enter or leave assembly: what CalculaQtdeEmMontagem's signs do, by the note that says which.
    void applyAssemblyFigures(const Note& note, int inAssembly, int toAssemble, int toInvoice)
    {
        // The note's branch and number select the quote's rows, so a reversal note can be passed
        // as it is: undoneBy pairs it with a note of the same branch and number.
        const Cursor parts = store_.rows({"select CODPRO, CODPROCONJ, QUANTCONJ from RESERVAITEMCONJUNTO"
                                          " where FILIAL = ? and NUMPED = ? and NAOMONTA = 0",
                                          note.branch(), note.order()});
        for (const Row& part : parts) {
            const QString kit = part.trimmed("CODPRO"), component = part.trimmed("CODPROCONJ");
            const Decimal q = part.number("QUANTCONJ");
            // A component that has parts of its own under this quote is put together rather than
            // taken, so it is left out of QTDAMONTAR. A kit's own row, where both codes are equal,
            // is left out by the same test if the kit has other parts.
            const bool isSubKit = std::ranges::any_of(parts, [&](const Row& other) {
                return other.trimmed("CODPRO") == component && other.trimmed("CODPROCONJ") != component;
            });
            // Take a kit K with the rows K-K 1 and K-A 2, and the signs +1, -1, +1 of an assembly
            // exit. QTDEMONTAG rises by 1 for K and by 2 for A, QTDAMONTAR falls by 2 for A alone,
            // and QTDEAFATURAR rises by 1 for K alone.
            move(component, note.branch(), "QTDEMONTAG", inAssembly * q);
            if (!isSubKit)
                move(component, note.branch(), "QTDAMONTAR", toAssemble * q);
            if (kit == component)
                move(component, note.branch(), "QTDEAFATURAR", toInvoice * q);
        }
    }

    /// Stock rows keep six decimals, and each movement is stored rounded to them.
    void move(const QString& product, const QString& branch, const QString& figure, Decimal quantity)
    {
        // Rounding must come before the sum: three movements of 0.0000004 are stored as 0 each,
        // while their sum would round to 0.000001. A key not met before starts from zero.
        due_[keyOf(product, branch, figure)] += quantity.rounded(6);
    }

    const StockFigures& due() const { return due_; }
    // For requisitions, whose quantity is not on the note line itself. The record needs CODPRO
    // beside UNIDADE, because the factors are looked up by product.
    Decimal firstUnitsOf(const Record& line) { return factorOf(line); }

private:
    /// A line's quantity in its product's first unit: a second or third unit counts by its factor, one of 0 as 1.
    Decimal factorOf(const Record& line)
    {
        if (!line.has("UNIDADE"))
            return 1;
        // All columns are selected because UNID3 may not exist in the table; has() tests for it
        // below, where naming it in the query would fail.
        const Cursor product = store_.rows({"select * from PRODUTOCAD where CODPRO = ?", line.trimmed("CODPRO")});
        const QString unit = line.trimmed("UNIDADE");
        // Taking 0 as 1 also keeps addToMonth from dividing a price by zero.
        const auto factor = [&](ColumnName column) {
            const Decimal value = product.number(column);
            return value.isZero() ? Decimal{1} : value;
        };
        if (unit.isEmpty() || unit == product.trimmed("UNID1"))
            return 1;
        if (unit == product.trimmed("UNID2"))
            return factor("FACONV");
        if (product.has("UNID3") && unit == product.trimmed("UNID3"))
            return factor("FACONV3");
        return 1;
    }

    /// An RMA or adjustment line counts as a purchase at its cost; an assembly exit at the sale price that its line
    /// keeps beside its cost; any other note, one typed on a note screen say, at its line's price, for the first unit
    /// when the line is in the second.
    void addToMonth(const Note& note, const Record& line, const QString& product, const QString& figure, Decimal q,
                    bool isBooked, Decimal factor)
    {
        if (salesToo_)
            return;
        // A booked line on an exit lands in the purchase columns with its negative q, and so
        // lowers the month's purchases instead of adding to its sales.
        const bool asEntry = isBooked || note.flow == Flow::Entry;
        const bool isFiscal = figure == QString{"fiscal"};
        const char* quantity =
            asEntry ? (isFiscal ? "QTCOMPMES" : "QTCODIMES") : (isFiscal ? "QTVENDMES" : "QTVEDIMES");
        const char* value =
            asEntry ? (isFiscal ? "VALCOMPMES" : "VALCODIMES") : (isFiscal ? "VALVENMES" : "VALVEDIMES");
        const bool isAssembly = note.role == NoteRole::AssemblyExit || note.role == NoteRole::LooseExit;
        // The quantity is already in first units, so the price must be too. A box of 12 at PRECO
        // 60 gives 60 / 12 = 5, and 2 boxes count 24 * 5 = 120. CUSTOMES and PRECOTAB are used
        // undivided. Being booked is tested first, so it also decides for an assembly exit.
        const Decimal price = isBooked     ? line.number("CUSTOMES")
                              : isAssembly ? line.number("PRECOTAB")
                                           : line.number("PRECO") / factor;
        // The month counts what went its way: an exit adds to the exits.
        const Decimal counted = asEntry ? q : -q;
        // For an undone exit q is positive, so counted is negative and takes the quantity and the
        // value back out of the month.
        move(product, note.branch(), quantity, counted);
        move(product, note.branch(), value, counted * price);
    }

    bool movesReservation(const Note& note, const QString& product)
    {
        if (salesToo_)
            return false;
        switch (note.role) {
        case NoteRole::AssemblyExit:
        case NoteRole::LooseExit: return true;
        case NoteRole::AssemblyEntry:
        case NoteRole::KitEntry:
            // The finished product is reserved only if its quote is marked RESERVACONJUNTO and has
            // that product as an item of its own. A sub-kit that is no item of the quote therefore
            // goes to stock unreserved.
            return !store_
                        .rows({"select i.ITEM from PEDICLICAD p join ITEMCLICAD i on i.FILIAL = p.FILIAL"
                               " and i.NUMPED = p.NUMPED where p.FILIAL = ? and p.NUMPED = ?"
                               " and p.RESERVACONJUNTO = 'S' and i.CODPRO = ?",
                               note.branch(), note.order(), product})
                        .isEmpty();
        default: return false;
        }
    }

    /// Whether the nearest type of the note's type's lineage that says so keeps the month's figures.
    bool keepsMonthOf(const QString& tpo)
    {
        // The answer depends on the type alone, so it is kept for the ledger's lifetime and the
        // lineage is walked once for each type.
        if (const auto known = keepsMonth_.find(tpo); known != keepsMonth_.end())
            return known->second;
        Oid type = store_.value({"select OID from TPO_R where CODIGO = ?", tpo}).integer();
        bool keeps = false;
        // The limit ends the walk if the parents form a ring; a type that is its own parent is
        // caught below.
        for (int depth = 0; type > 0 && depth < 20; ++depth) {
            const Cursor setting =
                store_.rows({"select VALOR from TPOINTERFERENCIA where RTPO = ? and RTPOINTEGRACAO = ?", type,
                             keepsMonthAttribute});
            // The nearest setting decides even when it says no: a type set to "N" under a parent
            // set to "S" does not keep the month. If no type on the way has a setting, the answer
            // is no.
            if (!setting.isEmpty()) {
                keeps = setting.trimmed("VALOR") == "S";
                break;
            }
            const Cursor parent = store_.rows({"select RESCOPO, NIVEL from TPO_R where OID = ?", type});
            if (parent.isEmpty() || parent.integer("NIVEL") == 1 || parent.integer("RESCOPO") == type)
                break;
            type = parent.integer("RESCOPO");
        }
        return keepsMonth_[tpo] = keeps;
    }

    Store& store_;
    StockFigures due_;
    bool salesToo_;
    std::map<QString, bool> keepsMonth_;
};

Note noteOf(Store& store, Flow flow, const Record& header)
{
    const QString lines = flow == Flow::Exit ? "ITNFSAICAD" : "ITNFENTCAD";
    // The note gets a one-row cursor of its own because undoneBy returns it after the result set
    // that the header came from is gone.
    Cursor own{header.columns()};
    own.appendFrom(header);
    return {flow, std::move(own), store.rows({"select * from " + lines + " where NUMORD = ?", header["NUMORD"]}),
            roleOf(flow, header.text("SERIE"))};
}

const char* headerTable(Flow flow)
{
    return flow == Flow::Exit ? "NFSAIDACAD" : "NFENTRACAD";
}

/// The forward note that a reversal stands for: each reversal undoes the latest forward note not undone before it.
std::optional<Note> undoneBy(Store& store, const Note& reversal)
{
    // A reversal is written in the opposite direction: an exit of series Y undoes an OC entry, and
    // an entry of series X undoes an OM exit.
    const Flow undoneFlow = reversal.flow == Flow::Exit ? Flow::Entry : Flow::Exit;
    const QString forwardPrefix = undoneFlow == Flow::Exit ? "OM" : "OC";
    // A reversal of one kind lives among the notes of the other.
    const Cursor forward = store.rows({QString{"select * from %1 where NUMNOTA = ? and FILIAL = ? and SERIE like ?"
                                               " order by NUMORD"}
                                           .arg(headerTable(undoneFlow)),
                                       reversal.header.trimmed("NUMNOTA"), reversal.branch(), forwardPrefix + '%'});
    // Earlier reversals are read as well, this one coming last, since what each of them undid
    // decides what is left for this one. Neither query stops at the audit's opening, because the
    // note undone may be older.
    const Cursor reversals =
        store.rows({QString{"select NUMORD from %1 where NUMNOTA = ? and FILIAL = ? and SERIE like ?"
                            " and NUMORD <= ? order by NUMORD"}
                        .arg(headerTable(reversal.flow)),
                    reversal.header.trimmed("NUMNOTA"), reversal.branch(), reversal.header.text("SERIE").left(1) + '%',
                    reversal.header["NUMORD"]});
    // A stack of the forward notes not undone so far. With forward notes 10 and 11 and reversals
    // 15 and 16, 15 undoes 11 and 16 undoes 10. With forward notes 10 and 14 and reversals 12 and
    // 16, 12 undoes 10 and 16 undoes 14.
    std::vector<int> pending;
    std::optional<int> undone;
    const std::vector<int> rows = forward.visibleRows();
    auto next = rows.begin();
    for (const Row& each : reversals) {
        const std::int64_t numOrd = each.integer("NUMORD");
        // Only notes numbered before the reversal can be undone by it, so later ones wait for the
        // next round.
        while (next != rows.end() && forward.row(*next).integer("NUMORD") < numOrd)
            pending.push_back(*next++);
        // A reversal with nothing left to undo breaks the pairing, and checkLedger reports it as a
        // finding.
        if (pending.empty())
            return {};
        undone = pending.back();
        pending.pop_back();
    }
    if (!undone)
        return {};
    return noteOf(store, undoneFlow, forward.row(*undone));
}

} // namespace

// Used for both the opening and the closing reading, so the two have the same keys and can be
// compared one by one.
StockFigures stockFigures(Store& store, const ProductScope& products)
{
    StockFigures figures;
    for (const Row& row :
         store.rows(inScope("select CODPRO, FILIAL, " + branchColumns.join(", ") + " from ITEMFILEST", products)))
        for (const QString& column : branchColumns)
            figures[keyOf(row.text("CODPRO"), row.text("FILIAL"), figureName(column))] = row.number(column);
    for (const Row& row : store.rows(inScope("select CODPRO, QTFISCAL, QTREAL from PRODUTOCAD", products)))
        for (const QString column : {"QTFISCAL", "QTREAL"})
            figures[keyOf(row.text("CODPRO"), allBranches, figureName(column))] = row.number(column);
    return figures;
}

LedgerOpening openLedger(Store& store, const ProductScope& products)
{
    LedgerOpening opening{stockFigures(store, products), {}};
    // The quantity, product and branch are kept, not just the item's number, because the item's
    // row may have changed or gone by the time of the check. An empty FILIALRETIRADA means that
    // the item is reserved at the quote's own branch.
    for (const Row& item : store.rows(inScope("select ITEM, FILIAL, NUMPED, CODPRO, QUANT, FILIALRETIRADA"
                                              " from ITEMCLICAD where RESERVA = 'S'",
                                              products, " and ")))
        opening.reservedItems[item.integer("ITEM")] = {
            item.trimmed("FILIAL"), item.integer("NUMPED"), item.trimmed("CODPRO"), item.number("QUANT"),
            item.trimmed("FILIALRETIRADA").isEmpty() ? item.trimmed("FILIAL") : item.trimmed("FILIALRETIRADA")};
    return opening;
}

void checkLedger(Report& report, const LedgerOpening& opening, const ProductScope& products, std::int64_t lastNumOrd,
                 bool salesToo)
{
    Store& store = report.store;
    Ledger ledger{store, opening.stock, salesToo};
    for (const Flow flow : {Flow::Exit, Flow::Entry}) {
        for (const Row& header : store.rows(
                 {QString{"select * from %1 where NUMORD > ? order by NUMORD"}.arg(headerTable(flow)), lastNumOrd})) {
            const Note note = noteOf(store, flow, header);
            if (note.role == NoteRole::ExitReversal || note.role == NoteRole::EntryReversal) {
                // A reversal note is only paper: its undo gave back what the note that it undoes moved.
                const std::optional<Note> undone = undoneBy(store, note);
                if (!undone) {
                    report.add("reversal note " + note.header.trimmed("SERIE") + " of " +
                               note.header.trimmed("NUMNOTA") + " undoes no note");
                    continue;
                }
                // The note undone may have been written before the opening. Its movement is then
                // already in the opening figures, and this takes it out; if it is newer, its own
                // turn in these loops adds what is removed here.
                ledger.apply(*undone, -1);
                // The signs are those of the step undone, turned round: -1, +1, -1 against the
                // assembly exit's +1, -1, +1, and +1, 0, 0 against the assembly entry's -1, 0, 0.
                if (!salesToo && note.role == NoteRole::EntryReversal)
                    ledger.applyAssemblyFigures(note, -1, +1, -1);
                else if (!salesToo)
                    ledger.applyAssemblyFigures(note, +1, 0, 0);
                continue;
            }
            ledger.apply(note, 1);
            if (!salesToo && note.role == NoteRole::AssemblyExit)
                ledger.applyAssemblyFigures(note, +1, -1, +1);
            else if (!salesToo && note.role == NoteRole::AssemblyEntry)
                ledger.applyAssemblyFigures(note, -1, 0, 0);
        }
    }

    // A requisition reserves what its line asks of the entry note's item that serves it, in the item's first unit.
    if (!salesToo) {
        for (const Row& served :
             store.rows({"select a.KVNUMORD, a.KVITEM, d.QUANTIDADE from ATENDEREQUISICAO a"
                         " join DETALHEREQUISICAO d on d.OID = a.RDETALHEREQUISICAO where a.KVNUMORD > ?",
                         lastNumOrd})) {
            const Cursor item =
                store.rows({"select CODPRO, FILIAL, UNIDADE from ITNFENTCAD where NUMORD = ? and ITEM = ?",
                            served["KVNUMORD"], served.trimmed("KVITEM")});
            // A requisition for 3 of an item entered in boxes of 12 raises the reservation at the
            // item's branch by 36.
            ledger.move(item.text("CODPRO"), item.text("FILIAL"), "QTDERESERV",
                        served.number("QUANTIDADE") * ledger.firstUnitsOf(item));
        }
    }

    // A quote's item that gave its reservation up, other than a kit that left on the undo of its confirmation.
    if (!salesToo && !opening.reservedItems.empty()) {
        std::vector<Value> items;
        for (const auto& [item, reserved] : opening.reservedItems)
            items.emplace_back(item);
        // Only items that still exist and are still reserved come back, so a deleted item counts
        // as having given its reservation up. The check for an empty map above keeps the list from
        // being empty.
        const Cursor still =
            store.rows({"select ITEM from ITEMCLICAD where RESERVA = 'S' and ITEM in (?)", ValueList{items}});
        for (const auto& [item, reserved] : opening.reservedItems) {
            if (std::ranges::any_of(still, [&](const Row& row) { return row.integer("ITEM") == item; }))
                continue;
            // A product is a kit here if the quote lists a component for it other than itself.
            const bool isKit = store
                                   .value({"select count(*) from RESERVAITEMCONJUNTO where FILIAL = ? and NUMPED = ?"
                                           " and CODPRO = ? and CODPROCONJ <> CODPRO",
                                           reserved.branch, reserved.numPed, reserved.product})
                                   .integer() > 0;
            if (!isKit)
                ledger.move(reserved.product, reserved.reservingBranch, "QTDERESERV", -reserved.quantity);
        }
    }

    const StockFigures now = stockFigures(store, products);
    // Going by the rows in scope drops the movements that the ledger booked for other products. A
    // row added since the opening that no movement explains must be at zero.
    for (const auto& [name, figure] : now) {
        const QString kind = name.section(' ', 2);
        if (salesToo && kind != "fiscal" && kind != "real")
            continue;
        const auto due = ledger.due().find(name);
        report.expectEqual("stock of " + name, figure, due == ledger.due().end() ? Decimal{} : due->second);
    }
}

void checkLotReservations(Report& report, const ProductScope& products)
{
    // The second condition passes over lots whose quote has no header in PEDICLICAD. With a
    // header, the lot needs an item of the same branch, quote and item number that is still marked
    // as reserved.
    report.expectNone("lot reserved for no reserved item",
                      inScope("select r.LOTEINTERNO from RESERVALOTE r"
                              " where not exists (select i.ITEM from ITEMCLICAD i where i.FILIAL = r.FILIAL"
                              " and i.NUMPED = r.NUMPED and i.ITEM = r.RITEM and i.RESERVA = 'S')"
                              " and exists (select p.NUMPED from PEDICLICAD p where p.FILIAL = r.FILIAL"
                              " and p.NUMPED = r.NUMPED)",
                              products, " and r."));
}

} // namespace korvel::test
