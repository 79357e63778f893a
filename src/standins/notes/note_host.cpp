/*
 * Runs what the two note screens have in common: it binds the payment fields to the note, lays out
 * its instalments, and keeps its internal number and note number registered against other desks.
 * The form's refresh compares the note with `laidFor_` and `laidOn_` and lays the instalments out
 * again when they differ; `instalmentsOf` reads the same rows back for posting. An internal number
 * is drawn by `proposeOrdem`, kept in `claimed_`, confirmed by `holdsOrdem`, and given back by the
 * destructor unless `posted_` is set. The note number is prepared by `numberToClaim` or
 * `numberToRelease`, whose result goes into the matching posting step. The free functions at the
 * end choose operation types and fill or clear the item in hand.
 */
#include "standins/notes/note_host.h"

#include "credit/persons/getters.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/connections.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "framework/procura/procura.h"
#include "noteentry/header/orders.h"
#include "noteentry/header/totals.h"
#include "noteentry/lines/product_code.h"
#include "noteentry/payment/instalment_plan.h"
#include "noteentry/payment/origin_document.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

/// Right-aligned in the room of its widest figure, which stays beside its caption however wide the column.
void fitFigure(tlabel& figure, const QString& picture)
{
    figure.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The picture itself is measured in the label's present font, so a longer picture is all it
    // takes to make room for larger amounts.
    figure.setMinimumWidth(figure.fontMetrics().horizontalAdvance(picture));
    figure.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

} // namespace

Shown::Shown(const Decimal& amount, const QString& picture)
{
    fitFigure(*this, picture);
    // The amount is captured by reference, so that each refresh shows its present value; the
    // variable must therefore outlive the label. The picture is copied, since a caller may pass a
    // temporary.
    onRefresh = [this, &amount, picture] { setText(PontVirg(amount, picture).trimmed()); };
}

// The text is held by reference, as the amount of `Shown` is: pass a variable that lives as long
// as the label, and a function for anything worked out on the spot.
ShownText::ShownText(const QString& text, int characters) : ShownText{[&text] { return text; }, characters} {}

ShownText::ShownText(std::function<QString()> text, int characters)
{
    setColumns(characters);
    onRefresh = [this, text = std::move(text)] { setText(text().trimmed()); };
}

NoteHost::NoteHost(Workstation& ws, const QString& caption, const QString& name, std::source_location where)
    : tform{ws, caption, name, where}, instalments_{{Column::text("PARCELA", 3), Column::date("VENCTO"),
                                                     Column::number("VALOR", 15, 2), Column::text("NUMDUP", 12)}}
{
    close_.isCancel = true;
    close_.onClick = [this] {
        // The question comes up only when the screen has set `holdsTypedNote` and it answers true.
        // A "no" returns before `release()`, so the form and what was typed stay.
        if (holdsTypedNote && holdsTypedNote() && !SimNao(this->ws, "Abandonar a nota digitada?"))
            return;
        release();
    };
    instalmentGrid_.setLines(4);
    instalmentGrid_.setObjectName("Parcelas da nota");
    items_.tabStop = false;
    paymentTerms_.setLength(10);
    for (Editor* box : {&downPaymentBox_, &monthlyRate_})
        box->setMinimumWidth(box->sizeHint().width());
}

QString NoteHost::screenSetting(const QString& key, const QString& fallback) const
{
    return readSetting(ws, "Notas", key, fallback);
}

// One more than the largest number in the three tables: with 120, 135 and 90 on file it gives 136,
// and gaps below are not reused. It reserves nothing, so two desks may get the same answer until
// one of them registers it.
std::int64_t NoteHost::freeNoteNumber()
{
    std::int64_t largest = 0;
    // Exit and entry notes share their internal numbers.
    for (const char* used : {"NFENTRACAD", "NFSAIDACAD", "FORAESTFAT"})
        largest = std::max(
            largest, query(ws, ws.nhEmpresa, {QString{"select max(NUMORD) as NUMORD from "} + used}).integer("NUMORD"));
    return largest + 1;
}

void NoteHost::place(NoteScreen& note, const Layout& header, const Layout& item, const Layout& totals, Bills bills)
{
    // The handlers set from here on keep a reference to the note, which must live as long as the
    // screen can call them.
    paymentTerms_.bind(note.mcondpag);
    paymentTerms_.onValid = [this, &note] {
        layInstalments(note);
        return Verdict::Accept;
    };
    // Only the first letter counts, in either case: "sim" in the settings is read as "S".
    note.mconprapgto = screenSetting("CustoPeloPagamento", "N").left(1).toUpper();
    monthlyRate_.bind(note.mtaxdef);
    // False says only that the note has no instalments, and the cost shows what it is then.
    bindRule(downPaymentBox_, note.mvalentrad, [this, &note] {
        vcacupart(ws, note, note.mvalentrad);
        return true;
    });
    fitFigure(cost_, "999,999,999.99");
    cost_.onRefresh = [this, &note] { cost_.setText(PontVirg(note.mcusparger, "999,999,999.99").trimmed()); };
    // The instalments on the screen are those that F6 posts: they follow the note's value as it changes, and a
    // condition that an order brings as soon as it is read.
    onRefresh = [this, &note] {
        // A new condition lays out instalments even when none are shown, but a new value does so
        // only when there are rows, so a note without instalments is not worked out again at each
        // change of its total.
        if (note.mcondpag != laidOn_ || (instalments_.rowCount() > 0 && note.mvalcontab != laidFor_))
            layInstalments(note);
    };
    instalmentCountBox_.bind(instalmentCount_);
    instalmentCountBox_.onValid = [this, &note] {
        layInstalments(note);
        return Verdict::Accept;
    };
    // The cursor counts its rows from 1 and the note's lists from 0, so the first instalment is at
    // index 0.
    const auto line = [this] { return instalments_.rowNumber() - 1; };
    instalmentGrid_.setCursor(instalments_, {{"PARCELA", "Parcela", {}, 3},
                                             {"VENCTO", "Vencimento", {}, 10},
                                             {.field = "VALOR",
                                              .title = "Valor",
                                              .picture = "999,999,999.99",
                                              .width = 9,
                                              .editable = true,
                                              .onValid =
                                                  [this, &note, line] {
                                                      // The typed value goes into the note's own list
                                                      // before `vvaldup` is given the note, and the
                                                      // refresh comes after, so that the screen shows what
                                                      // the check left there.
                                                      note.mvalordup.at(line()) = instalments_.number("VALOR");
                                                      const bool accepted = vvaldup(note, instalments_.number("VALOR"));
                                                      refresh();
                                                      return acceptIf(accepted);
                                                  }},
                                             {.field = "NUMDUP",
                                              .title = "Duplicata",
                                              .width = 10,
                                              .editable = true,
                                              .onValid = [this, &note, line, bills] {
                                                  // The number is copied into the note first because
                                                  // `vdupdesd` is handed only the note and the index,
                                                  // not the text typed.
                                                  note.mnumdup[line()] = instalments_.text("NUMDUP");
                                                  return acceptIf(vdupdesd(ws, note, line(), bills));
                                              }}});
    instalmentGrid_.setLines(4);
    instalmentGrid_.setMinimumWidth(instalmentGrid_.sizeHint().width());

    remakeFinance_.tabStop = false;
    remakeFinance_.onClick = [this, &note, bills] {
        ApagaContaPagRec(ws, note, bills == Bills::Payable ? "NFEntra" : "NFSaida");
        refresh();
    };
    // True says that the key was used here. The comparison takes in the modifiers, so Shift+F5
    // does not add an item.
    onKey = [this](QKeyCombination key) {
        for (const auto& [pressed, button] : {std::pair{Qt::Key_F5, &addItem_}, {Qt::Key_F10, &alterItem_}})
            if (key == pressed) {
                button->press();
                return true;
            }
        return false;
    };
    const Layout instalments = group("Parcelas", vertical({table({{"Condição de pagamento", paymentTerms_},
                                                                  {"Taxa mensal %", monthlyRate_},
                                                                  {"Entrada", downPaymentBox_},
                                                                  {"Número de parcelas", instalmentCountBox_},
                                                                  {"Custo gerencial", cost_}}),
                                                           instalmentGrid_}));
    // On a small display the parts scroll, and the buttons stay in sight under them.
    arrange(*this, vertical({scrolling(vertical({group("Nota", header), group("Item", item), growing(items_),
                                                 horizontal({growing(group("Totais", vertical({totals, stretch()}))),
                                                             growing(instalments)})})),
                             horizontal({stretch(), remakeFinance_, addItem_, alterItem_, close_})}));
}

// Takes the due dates and amounts from the payment condition's plan, or from `spreadMonthly` when
// the count wanted is not the plan's. Every call writes the amounts anew, so a value typed over in
// the grid is lost when the note's value or condition changes; only the bill numbers are carried
// over.
void NoteHost::layInstalments(NoteScreen& note)
{
    InstalmentPlan plan;
    if (!note.mcondpag.trimmed().isEmpty()) {
        abrearq(ws, "TabVenc.cad");
        // The area is looked up again after opening and may be absent; the plan then stays empty,
        // as it does for an unknown condition. The plan is worked out before the area is closed,
        // because `conditions` points into it.
        if (Cursor* conditions = ws.areas.find("TabVenc");
            conditions && conditions->locate("CONDPAG", leadingInteger(note.mcondpag)))
            plan = conditionPlan(*conditions, note.mdtemis, note.mvalcontab, amountDecimals(ws));
        ws.areas.close("TabVenc");
    }
    // A condition lays out as many instalments as its plan has, until another count is typed over them.
    if (instalmentCount_ <= 0 || (note.mcondpag != laidOn_ && !plan.empty()))
        instalmentCount_ = static_cast<int>(plan.size());
    // Held to two digits, as the count's box and PARCELA are. With a condition of three
    // instalments, a typed 5 stays 5, while a typed 0 has just been replaced by 3.
    const int count = std::clamp(instalmentCount_, 0, 99);
    // A plan of another length is dropped whole, not stretched or cut: when 5 is typed over a plan
    // of three, all five instalments come from the monthly spread.
    if (std::ssize(plan) != count) {
        plan.assign(count, {});
        spreadMonthly(plan, note.mdtemis, note.mvalcontab);
    }
    // The three lists are kept as long as the grid has rows, because the grid's handlers index
    // them by row. Resizing keeps the leading entries and so the bill numbers of the instalments
    // that stay.
    note.mvalordup.resize(count);
    note.mnumdup.resize(count);
    note.xdupdesd.resize(count);
    // Filled beside the rows on display, since each new line takes its NUMDUP from the old row in
    // the same place. Going from three to five instalments, 01 to 03 keep their numbers and 04 and
    // 05 start blank.
    Cursor laid{instalments_.columns(), {}};
    for (int place = 1; place <= count; ++place) {
        const Instalment& instalment = plan[place - 1];
        laid.append(
            {{"PARCELA", StrZero(Decimal{place}, 2)},
             {"VENCTO", instalment.due},
             {"VALOR", instalment.amount},
             {"NUMDUP", place <= instalments_.rowCount() ? instalments_.row(place).text("NUMDUP") : QString{}}});
        note.mvalordup[place - 1] = instalment.amount;
    }
    instalments_.replaceRows(std::move(laid));
    instalments_.goTop();
    // Both marks are set before `refresh()`, whose handler compares them with the note: left for
    // later, they would still differ there and the handler would call this method again without
    // end.
    laidFor_ = note.mvalcontab;
    laidOn_ = note.mcondpag;
    vvaldup(note, 0);
    refresh();
}

std::vector<NoteInstalment> NoteHost::instalmentsOf(NoteScreen& note)
{
    // A condition that came with an order has laid nothing out yet.
    const bool unlaid = instalments_.rowCount() == 0 && !note.mcondpag.trimmed().isEmpty();
    // Repeats the comparison of the form's refresh, so that a value changed since the last refresh
    // is not posted with instalments of the old one.
    if (unlaid || (instalments_.rowCount() > 0 && note.mvalcontab != laidFor_))
        layInstalments(note);
    std::vector<NoteInstalment> laid;
    for (const int row : instalments_.visibleRows()) {
        const Row line = instalments_.row(row);
        // The grid shows the number that the bill gets.
        if (line.trimmed("NUMDUP").isEmpty() && !note.mnumnota.trimmed().isEmpty())
            instalments_.setAt(row, "NUMDUP", note.mnumnota.trimmed() + "/" + line.trimmed("PARCELA"));
        // NUMDUP is read from the cursor again rather than from `line`, because it may have been
        // filled in just above. It stays blank when neither the bill nor the note has a number.
        laid.push_back({instalments_.row(row).trimmed("NUMDUP"), line.date("VENCTO"), line.number("VALOR")});
    }
    instalmentGrid_.refresh();
    return laid;
}

bool NoteHost::instalmentsAddUp(NoteScreen& note)
{
    Decimal sum;
    for (const NoteInstalment& instalment : instalmentsOf(note))
        sum += instalment.value;
    // The rows are counted after the loop, since `instalmentsOf` may have just laid them out. Both
    // sides are compared at two decimals: three instalments of 33.33 make 99.99 and are refused
    // for a note of 100.00, while 33.33, 33.33 and 33.34 pass.
    if (instalments_.rowCount() == 0 || sum.rounded(2) == note.mvalcontab.rounded(2))
        return true;
    aviso(ws, "Soma dos pagamentos difere do valor da nota");
    return false;
}

bool NoteHost::isFreeOrdem(std::int64_t numOrd)
{
    const Cursor taken =
        query(ws, ws.nhEmpresa,
              {"select NUMORD from NFENTRACAD where NUMORD = ? union select NUMORD from NFSAIDACAD where NUMORD = ?",
               numOrd, numOrd});
    // A failure is tested before emptiness, because a query that brought nothing back by failing
    // must not pass for a free number.
    if (taken.failed())
        return false;
    if (taken.isEmpty())
        return true;
    aviso(ws, QString{"A ordem %1 já é de outra nota. A próxima livre é %2."}.arg(numOrd).arg(freeNoteNumber()));
    return false;
}

// Turns a failure of the registry into the same false as a number already taken. A caller that
// must tell the two apart sets a `FailureWatch` before calling.
bool NoteHost::registerOrdem(std::int64_t numOrd)
{
    try {
        return claimNumOrd(ws, numOrd);
    } catch (const RuntimeError&) {
        return false;
    }
}

std::int64_t NoteHost::proposeOrdem()
{
    const FailureWatch watch{ws};
    // Stepping past the number just refused matters when another desk has registered it but not
    // yet posted its note: the tables still propose 136, and the larger of 136 and 137 moves the
    // search on. A failed registry ends the loop, which would otherwise go on being refused.
    for (std::int64_t numOrd = freeNoteNumber();; numOrd = std::max(freeNoteNumber(), numOrd + 1)) {
        if (registerOrdem(numOrd)) {
            claimed_ = numOrd;
            return numOrd;
        }
        // Without the registry the number is only proposed, and F6 registers it.
        if (watch.sawFailure())
            return numOrd;
    }
}

bool NoteHost::holdsOrdem(const NoteScreen& note)
{
    // The tables are asked even about the number that the screen already holds, so the registry
    // alone does not decide.
    if (!isFreeOrdem(note.mnumord))
        return false;
    if (note.mnumord == claimed_)
        return true;
    // Set before the attempt, so that a registry failure, which has been shown already, is not
    // followed by a warning that the number belongs to another note.
    const FailureWatch watch{ws};
    if (!registerOrdem(note.mnumord)) {
        if (!watch.sawFailure())
            aviso(ws, QString{"A ordem %1 já é de outra nota."}.arg(note.mnumord));
        return false;
    }
    // The old number is given back only once the new one is registered: a refusal above leaves the
    // screen holding the number it had.
    if (claimed_ != 0)
        releaseNumOrd(ws, claimed_);
    claimed_ = note.mnumord;
    return true;
}

NoteHost::~NoteHost()
{
    if (claimed_ == 0 || posted_)
        return;
    // An exception that left a destructor would end the program, so a failed release is dropped
    // here.
    try {
        releaseNumOrd(ws, claimed_);
    } catch (const RuntimeError&) {
        // The number stays registered to no note, which only leaves it unused.
    }
}

bool NoteHost::isNewNoteNumber(const NoteScreen& note, const QString& table, const Statement& further)
{
    // A note without a number has nothing to be compared with, and passes.
    if (note.mnumnota.trimmed().isEmpty())
        return true;
    // The text ends in "and", so `further` must bring a condition and cannot be empty. The note's
    // own NUMORD is left out of the search, so that a note on file does not clash with itself. The
    // table's name becomes part of the statement, while the values are bound.
    Statement search{QString{"select NUMORD from %1 where NUMNOTA = ? and SERIE = ? and NUMORD <> ? and "}.arg(table),
                     note.mnumnota.trimmed(), note.mserie, note.mnumord};
    search += further;
    const Cursor found = query(ws, ws.nhEmpresa, search);
    if (found.failed())
        return false;
    if (found.isEmpty())
        return true;
    aviso(ws,
          QString{"A nota %1 já está gravada, na ordem %2."}.arg(note.mnumnota.trimmed()).arg(found.integer("NUMORD")));
    return false;
}

namespace {

QString registeredNumber(const NoteScreen& note, NoteSide side)
{
    // An entry's key includes the supplier, since two suppliers may each issue a note 000123 of
    // the same series; an exit's is told apart by branch, number and series alone. Claiming and
    // releasing both build the key here, so a change to it must still match the keys already
    // registered.
    return noteNumberKey(note.mfilial, note.mnumnota.trimmed(), note.mserie,
                         side == NoteSide::Entry ? std::optional<Oid>{note.mcodfor} : std::nullopt);
}

KeyKind numberKind(NoteSide side)
{
    return side == NoteSide::Entry ? KeyKind::NumNfEnt : KeyKind::NumNfSai;
}

} // namespace

std::optional<HeldNumber> NoteHost::numberToClaim(const NoteScreen& note, NoteSide side)
{
    // Without a number the result is empty, and `claimNoteNumber` then makes a step that succeeds
    // without touching the registry.
    if (note.mnumnota.trimmed().isEmpty())
        return {};
    return HeldNumber{registryKey(numberKind(side), registeredNumber(note, side)), fObterNovoOID(ws)};
}

std::optional<HeldNumber> NoteHost::numberToRelease(const NoteScreen& note, NoteSide side)
{
    if (note.mnumnota.trimmed().isEmpty())
        return {};
    const QString key = registryKey(numberKind(side), registeredNumber(note, side));
    // Stays in scope while the query runs, so that a failure is shown under this heading.
    const FailureHeading heading{ws, "A nota não foi estornada, e continua como estava.\rNão foi possível ler o "
                                     "registro do número da nota."};
    const Cursor row = query(ws, ws.nhHv, {"select OID from CHAVEUNICA where DESCRICAO = ?", key});
    if (row.failed() || row.isEmpty())
        return {};
    return HeldNumber{key, row.integer("OID")};
}

PostingStep NoteHost::claimNoteNumber(const NoteScreen& note, NoteSide side, const QString& table,
                                      const Statement& further, const std::optional<HeldNumber>& number)
{
    // The step is only built here and does its work when the posting runs it. It refers to the
    // screen and the note, which must both still exist then, and has its own copies of the table,
    // the condition and the number.
    return {"o registro do número da nota", [this, &note, side, table, further, number] {
                if (!number)
                    return true;
                try {
                    if (fAlterarChaveUnica(ws, number->entry, numberKind(side), registeredNumber(note, side)))
                        return true;
                    // Held by a note on file, which is named; otherwise by a note or an invoice that another desk is
                    // writing, or one that a desk left when it stopped, which its next opening frees.
                    if (isNewNoteNumber(note, table, further))
                        aviso(ws,
                              QString{"A nota %1 está sendo gravada em outra estação."}.arg(note.mnumnota.trimmed()));
                    return false;
                } catch (const RuntimeError&) {
                    // The statement that failed has been shown.
                    return false;
                }
            }};
}

PostingStep NoteHost::releaseNoteNumber(const NoteScreen& note, NoteSide side, const std::optional<HeldNumber>& number)
{
    return {"o registro do número da nota", [this, &note, side, number] {
                if (!number)
                    return true;
                try {
                    // `number` only tells whether there is anything to free; the key is built from
                    // the note as the step runs. Its branch, number, series and supplier must by
                    // then be the ones it was registered under.
                    return fAlterarChaveUnica(ws, oid::none, numberKind(side), registeredNumber(note, side),
                                              KeyChange::Release);
                } catch (const RuntimeError&) {
                    return false;
                }
            }};
}

bool NoteHost::hasNoteNumber(const NoteScreen& note)
{
    if (!note.mnumnota.trimmed().isEmpty() || isNumberedBySystem(ws, note))
        return true;
    aviso(ws, "Informe o número da nota: esta filial não numera as notas automaticamente.");
    return false;
}

namespace {

/// Gives the focus to the field that many places after the one left, or before it for a negative count, counting
/// only those that can take it. It stays where the form puts it when there is no such field.
void stepFrom(Field& left, int places)
{
    tform* form = left.form();
    if (!form)
        return;
    // The field being left is listed even if it can no longer take the focus, so that the count
    // has a place to start from.
    std::vector<Field*> fields;
    for (Field* field : fieldsOf(*form))
        if (field == &left || (field->tabStop && field->widget().isEnabled() && field->widget().isVisibleTo(form)))
            fields.push_back(field);
    // With the field left at place 4, a count of 2 leads to place 6 and one of -2 to place 2. A
    // target beyond either end moves nothing.
    const auto at = std::ranges::find(fields, &left) - fields.begin();
    const auto target = at + places;
    if (target >= 0 && target < std::ssize(fields))
        fields[target]->focus();
}

} // namespace

bool TotalsPart::check(Field& box, const QString& name, int porigem)
{
    const Keyboard& keys = box.form()->keyboard;
    // The direction is told by the last key, and anything but Shift+Tab or Up counts as forwards.
    // `vpercval` is told of it and fills in `steps`.
    const bool back = keys.lastKeyWas(Qt::Key_Backtab) || keys.lastKeyWas(Qt::Key_Up);
    FocusSteps steps;
    if (!vpercval(ws_, note_, name, back ? Leaving::Backwards : Leaving::Forwards, steps, porigem))
        return false;
    // A click chose the field that comes next.
    if (keys.lastKeyWas(Qt::Key_unknown))
        return true;
    // The counts start at the field being left and include the ordinary move: -1 and one further
    // step back make -2, and skipping the next field forwards makes 2. When no further step is
    // asked for, the focus is left to the form.
    if (back && steps.back > 0)
        stepFrom(box, -1 - steps.back);
    else if (!back && steps.skipNext)
        stepFrom(box, 2);
    return true;
}

bool fitsTheNote(Workstation& ws, std::initializer_list<Decimal> amounts)
{
    for (const Decimal& amount : amounts)
        if (amount.abs() > largestAmount) {
            aviso(ws, "Valor grande demais: a nota guarda valores até " +
                          PontVirg(largestAmount, "9,999,999,999,999.99").trimmed() + ".");
            return false;
        }
    return true;
}

namespace {

bool isOfKinds(const QString& code, const NoteTypes& types)
{
    // The first character decides: with kinds "2389", a code "311" is taken and "511" is not.
    // Emptiness is tested first because an empty string has no front character.
    return !code.isEmpty() && types.kinds.contains(code.front());
}

} // namespace

QString startingType(Workstation& ws, const QString& named, const NoteTypes& types)
{
    Cursor& listed = legacyTable(ws, "tipoper.cad");
    // The searches below move the row of a table that other code reads too; this puts it back on
    // return, after the code found has been taken into the result.
    const KeepRow keep{listed};
    if (isOfKinds(named, types) && listed.locate([&](const Record& type) { return type.trimmed("tpo") == named; }))
        return named;
    const bool found = listed.locate([&](const Record& type) { return type.trimmed("tpo").startsWith(types.usual); });
    return found ? listed.trimmed("tpo") : QString{};
}

bool isNoteType(Workstation& ws, const QString& code, const NoteTypes& types)
{
    // An unknown code and a known one of the wrong kind get different warnings, so existence is
    // checked first.
    if (code.isEmpty() || operationType(ws, code).atEnd()) {
        aviso(ws, "Código de TPO inválido!");
        return false;
    }
    if (!isOfKinds(code, types)) {
        aviso(ws, "O tipo de operação " + code + " não é de " + types.way + ".");
        return false;
    }
    return true;
}

QString pickNoteType(Workstation& ws, const NoteTypes& types)
{
    // Held by value, unlike the reference in `startingType`, so that the filter and the user's
    // choice are set on this cursor.
    Cursor listed = legacyTable(ws, "tipoper.cad");
    listed.setFilter([&](const Record& type) { return isOfKinds(type.trimmed("tpo"), types); });
    // The filter may hide the row that the cursor stood on, so the list starts at the first row
    // that passes.
    listed.goTop();
    return Procura(ws, listed, "Tipos de Operação", {{"tpo", "TPO"}, {"nome", "Descrição"}}) ? listed.trimmed("tpo")
                                                                                             : QString{};
}

QString branchStateOf(Workstation& ws, const QString& branch)
{
    return fObterEstado(ws, branchOid(ws, branch.trimmed()));
}

QString productCaption(const NoteScreen& note)
{
    // The description column is asked for before it is read, because the product in hand may come
    // without it.
    if (note.produto.isEmpty() || !note.produto.has("DESCR") || note.produto.trimmed("DESCR").isEmpty())
        return {};
    return note.produto.trimmed("DESCR") + "  ·  " + note.produto.trimmed("UNID1");
}

ColumnValues itemRow(const NoteScreen& note, const ColumnValues& figures)
{
    // The message that the item brings to the form: the one typed, else its product's, as the count of the form's
    // lines took it.
    const QString message = !note.mcm.trimmed().isEmpty() ? note.mcm
                            : note.produto.has("CM")      ? note.produto.text("CM")
                                                          : QString{};
    // The item number is padded to five digits: item 7 is written as "00007".
    ColumnValues row{{"NUMORD", note.mnumord},
                     {"ITEM", StrZero(Decimal{note.nitem}, 5)},
                     {"FILIAL", note.mfilial},
                     {"CODPRO", note.mcodpro},
                     {"DV", note.mdv},
                     {"CODINTERNO", note.mcodinterno},
                     {"DESCR", note.produto.has("DESCR") ? note.produto.text("DESCR") : QString{}},
                     {"CM", message},
                     {"CF", note.mcf},
                     {"CT", note.mct}};
    // The figures are added at the end and not merged, so they should not name a column already
    // listed above.
    row.insert(row.end(), figures.begin(), figures.end());
    return row;
}

void clearItem(Workstation& ws, NoteScreen& note)
{
    // Only what belongs to the item is reset: the note's header and `nitem` keep their values.
    note.funcao = "I";
    note.mcodpro.clear();
    note.mcodinterno.clear();
    note.mdv.clear();
    note.mcm.clear();
    note.mcf.clear();
    note.mct.clear();
    note.mpercicms = 0;
    note.mbaseicms = note.mbasicms = 100;
    note.lineWeight = 0;
    note.mautoriz = false;
    note.produto = noProduct(ws);
}

} // namespace korvel
