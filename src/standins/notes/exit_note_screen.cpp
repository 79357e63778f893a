#include "standins/notes/exit_note_screen.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "noteentry/header/carrier.h"
#include "noteentry/header/counterpart.h"
#include "noteentry/header/customer_identity.h"
#include "noteentry/header/general_checks.h"
#include "noteentry/header/order_import.h"
#include "noteentry/header/orders.h"
#include "noteentry/header/totals.h"
#include "noteentry/header/transfer_destination.h"
#include "noteentry/lines/description_lines.h"
#include "noteentry/lines/exit_code.h"
#include "noteentry/lines/exit_quantity.h"
#include "noteentry/lines/product_code.h"
#include "noteentry/lines/tax_codes.h"
#include "noteentry/payment/origin_document.h"
#include "noteentry/release/sale_cancel.h"
#include "platform/value/text.h"
#include "standins/host_fields.h"
#include "standins/notes/exit_effects.h"
#include "standins/notes/note_item.h"
#include "standins/notes/recorded_note.h"

namespace korvel {
namespace {

/// Works out the figures of the item on that row from its price and quantity, as those of an item typed so, and
/// moves the note's totals by what they change. The line in hand stays as it is.
void priceItem(Workstation& ws, ExitNote& note, int row)
{
    const ExitLine inHand = std::exchange(note.line, {});
    const Row item = note.itnfsai.row(row);
    ExitLine& line = note.line;
    // The line counted what the row shows until now.
    line.mpreco = item.number("PRECO");
    line.mquant = item.number("QUANT");
    line.mperdesco = item.number("PERDESC");
    line.mpercipi = item.number("ALIQIPI");
    line.mvalordesc = item.number("VALDESC");
    line.mprecodesc = item.number("TOTAL");
    line.mpretot = line.mprecodesc + line.mvalordesc;
    recalsai(ws, note, true);
    note.itnfsai.setAt(row, "DESCUNIT", line.mdescunit);
    note.itnfsai.setAt(row, "VALDESC", line.mvalordesc);
    note.itnfsai.setAt(row, "TOTAL", line.mprecodesc);
    note.line = inHand;
}

/// Takes the item in hand out of the note's totals and weight, which its fields moved as they were typed, as an item
/// of no quantity.
void dropItem(Workstation& ws, ExitNote& note)
{
    note.line.mquant = 0;
    weighLine(note, 0);
    recalsai(ws, note, true);
}

/// Goods that leave: a sale, a return to the supplier, an other exit or a transfer. A new note starts on a sale.
const NoteTypes exitTypes{"2389", '2', "saída"};

/// A flag box's letter.
QString yesNo(bool flag)
{
    return flag ? "S" : "N";
}

} // namespace

ExitNoteScreen::ExitNoteScreen(Workstation& ws)
    : NoteHost{ws, "Nota Fiscal de Saída", "KorwSaid"}, service_{ws, ServiceFlow::OthersGoodsBack,
                                                                 screenSetting("TpoEntradaTerceiros", "715"),
                                                                 [this] { offerService(); }}
{
    note_.screen = screenSetting("TelaSaida", screen::exitItemByRate);
    note_.mnumord = proposeOrdem();
    note_.mfilial = ws.branch.mFilUsua;
    note_.mestadofil = branchStateOf(ws, note_.mfilial);
    note_.mdtemis = ws.program.mDataProc;
    note_.tiposaida = "12";
    note_.mtpo = startingType(ws, screenSetting("TpoSaida", ""), exitTypes);
    applyType();
    note_.mlimpedud = true;
    note_.itnfsai = emptyCursorOf(ws, ws.nhEmpresa, "ITNFSAICAD");
    note_.itnfsai.addColumns({Column::text("DESCR", 35), Column::number("TOTAL", 15, 2)});

    filial_.bind(note_.mfilial);
    bindRule(numOrd_, note_.mnumord, [this] { return holdsOrdem(note_); });
    tpo_.setLength(30);
    // A code of a few digits, in a box of their width whatever room the header has.
    tpo_.setMinimumWidth(tpo_.fontMetrics().horizontalAdvance("9999999"));
    tpo_.setMaximumWidth(tpo_.minimumWidth());
    bindRule(tpo_, note_.mtpo, [this] { return takeType(); });
    // F3 offers the store's exit types.
    tpo_.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_F3)
            return false;
        offerTypes();
        return true;
    };
    tiposaida_.bind(note_.tiposaida);
    tiposaida_.setLength(3);
    subgrupo_.bind(note_.msubgrupo);
    subgrupo_.setLength(2);
    for (const auto& [box, flag] : {std::pair{&mfat_, &note_.mfat},
                                    {&mest_, &note_.mest},
                                    {&mestfiscal_, &note_.mestfiscal},
                                    {&mestreal_, &note_.mestreal},
                                    {&mtrabaiest_, &note_.mtrabaiest},
                                    {&mtraitemres_, &note_.mtraitemres}})
        box->bind(*flag);
    icms1_.bind(note_.malqicm);
    icms2_.bind(note_.malqicm2);
    icms3_.bind(note_.malqicm3);
    bindRule(order_, note_.mnumped, [this] { return takeOrder(); });
    noteNumber_.setLength(13);
    bindRule(noteNumber_, note_.mnumnota, [this, &ws] {
        return vnota(ws, note_, note_.mnumnota) && isNewNoteNumber(note_, "NFSAIDACAD", {"1 = 1"});
    });
    bindRule(customer_, note_.mcodclie, [this, &ws] { return vclihor(ws, note_, note_.mcodclie); });
    // A note without a registered customer takes the identity typed in its dialog; leaving the customer's code
    // then takes it too.
    customerIdentity_.tabStop = false;
    customerIdentity_.onRefresh = [this] { customerIdentity_.setEnabled(!isSet(note_.mcodclie)); };
    // Out of the way of Tab: a consumer note made from a fiscal coupon is reached by its caption's key, and its
    // customer comes next.
    coupon_.tabStop = false;
    bindRule(coupon_, note_.gcNumordCupom, [this] {
        note_.NFConsum = note_.gcNumordCupom != 0;
        customer_.focus();
        return true;
    });
    customerIdentity_.onClick = [this, &ws] {
        clinota(ws, note_, ws.branch.m_rFilialDefault, note_.mrazsoc);
        refresh();
        customer_.focus();
    };
    seller_.setLength(5);
    bindRule(seller_, note_.mcodvend, [this, &ws] {
        if (!vvend(ws, note_, note_.mcodvend))
            return false;
        settle();
        return true;
    });
    carrier_.setLength(3);
    bindRule(carrier_, note_.mcodtrans, [this, &ws] { return vcodtra(ws, note_, note_.mcodtrans); });
    meansOfTransport_.setLength(2);
    bindRule(meansOfTransport_, note_.mcodmetra, [this, &ws] { return vcodmetr(ws, note_, note_.mcodmetra); });
    // A note is a transfer only once it names a destination: a branch or an "A" deposit, or a deposit of another
    // kind, which brings its kind's tax defaults.
    destination_.setLength(3);
    depositDestination_.setLength(3);
    for (const auto& [box, deposits] : {std::pair{&destination_, false}, {&depositDestination_, true}})
        bindRule(*box, note_.mfildest, [this, &ws, deposits] {
            // The deposit's box shows a branch chosen as the destination, which stays a branch when it is left.
            const bool isBranch = !isDepositCode(note_.mfildest.trimmed());
            return note_.mfildest.trimmed().isEmpty() ||
                   vfildest(ws, note_, note_.mfildest, {.deposits = deposits && !isBranch});
        });

    ExitLine& line = note_.line;
    code_.setLength(6);
    bindRule(code_, note_.mcodpro, [this] { return takeCode(); });
    unit_.setLength(3);
    bindRule(unit_, line.munid, [this, &ws] { return vunidsa(ws, note_, note_.line.munid, true); });
    bindRule(quantity_, line.mquant, [this, &ws] { return vquantsa(ws, note_, note_.line.mquant, true); });
    bindRule(price_, line.mpreco, [this, &ws] { return vprecosa(ws, note_, note_.line.mpreco, true); });
    bindRule(discountRate_, line.mperdesco, [this, &ws] { return vperdessa(ws, note_, note_.line.mperdesco, true); });
    bindRule(unitDiscount_, line.mdescunit, [this, &ws] { return vvaldesun(ws, note_, note_.line.mdescunit, true); });
    bindRule(ipiRate_, line.mpercipi, [this, &ws] { return vpercipi(ws, note_, note_.line.mpercipi); });
    keepWithinTheNote(
        note_, {&unit_, &quantity_, &price_, &discountRate_, &unitDiscount_, &ipiRate_}, [this] { settle(); },
        [this] { return fits(); });
    // Items typed before their customer are taxed again once it is known.
    customer_.onValid = [this, rule = customer_.onValid] {
        const Verdict verdict = rule();
        if (verdict != Verdict::Refuse)
            retaxItems();
        return verdict;
    };
    bindRule(icmsRate_, note_.mpercicms, [this, &ws] { return vpercicms(ws, note_); });
    icmsBase_.bind(note_.mbaseicms);
    bindRule(cf_, note_.mcf, [this, &ws] { return vcf(ws, note_); });
    bindRule(cm_, note_.mcm, [this, &ws] { return vcm(ws, note_, note_.mcm); });
    // F3 offers the codes; the validation does it once the key is known.
    cm_.onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_F3 || !note_.mcm.trimmed().isEmpty())
            return false;
        vcm(this->ws, note_, note_.mcm);
        refresh();
        return true;
    };
    bindRule(ct_, note_.mct, [this, &ws] { return vct(ws, note_); });
    const Layout totals = bindTotals();
    description_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    items_.setCursor(note_.itnfsai, {{"ITEM", "Item"},
                                     {"CODPRO", "Código"},
                                     {"DESCR", "Descrição", {}, 24},
                                     {"UNIDADE", "Unid."},
                                     {"QUANT", "Qtde.", "999,999.999"},
                                     {"PRECO", "Preço", "999,999,999.99"},
                                     {"PERDESC", "% Desc.", "999.99"},
                                     {"ALIQIPI", "% IPI", "999.99"},
                                     {"TOTAL", "Total", "999,999,999.99"}});
    addItem_.onClick = [this] { addItem(); };
    alterItem_.onClick = [this] { alterItem(); };
    orderItems_ =
        Cursor{{Column::text("CODPRO", 5), Column::text("DESCR", 35), Column::text("UNID", 3),
                Column::number("QUANT", 15, 3), Column::number("PRECO", 15, 5), Column::number("VALOR", 15, 2)}};
    // The description comes last, where the grid gives its spare width, so that the figures stay together.
    orderItemsGrid_.setCursor(orderItems_, {{"CODPRO", "Código"},
                                            {"UNID", "Unid."},
                                            {"QUANT", "A entregar", "999,999.999", 8},
                                            {"PRECO", "Preço", "999,999,999.99", 9},
                                            {"VALOR", "Valor", "999,999,999.99", 9},
                                            {"DESCR", "Descrição", {}, 10}});
    orderItemsGrid_.setObjectName("Itens do pedido a entregar");
    orderItemsGrid_.setLines(3);
    orderItemsGrid_.setMinimumWidth(orderItemsGrid_.sizeHint().width());
    orderItemsGrid_.tabStop = false;

    // The flags of the note; then who and how, apart, so that the columns of names do not widen the flags.
    const Layout header = vertical(
        {horizontal(
             {table({{"Filial", filial_, "Ordem", numOrd_, "Tipo de operação", horizontal({tpo_, typeName_}),
                      "Tipo de saída", tiposaida_, "Subgrupo", subgrupo_},
                     {"Fatura", mfat_, "Estoque", mest_, "Alíquotas de ICMS", horizontal({icms1_, icms2_, icms3_})},
                     {"Estoque fiscal", mestfiscal_, "Estoque real", mestreal_, "Falta de saldo", mtrabaiest_,
                      "Falta de disponível", mtraitemres_}}),
              stretch()}),
         horizontal(
             {table({{"Cliente", horizontal({customer_, customerIdentity_}), "Nome", customerName_, "ICMS do frete %",
                      freightIcms_},
                     {"Pedido", order_, "Nota", noteNumber_, "Vendedor", seller_, "Comissão %", commission_},
                     {"Transportadora", horizontal({carrier_, carrierName_}), "Meio de transporte",
                      horizontal({meansOfTransport_, meansName_}), "Placa", plate_, "UF do veículo", vehicleState_},
                     {"Destino", destination_, "Depósito de destino",
                      horizontal({depositDestination_, destinationName_}), "\\<Cupom fiscal", coupon_}})})});
    // The line's figures stand beside the fields that make them.
    const Layout item = horizontal(
        {growing(
             vertical({horizontal({"Código", code_, growing(description_)}),
                       table({{"Unidade", unit_, "Quantidade", quantity_, "Preço", price_, "% Desconto", discountRate_},
                              {"Desconto unitário", unitDiscount_, "% IPI", ipiRate_, "% ICMS", icmsRate_,
                               "Base do ICMS %", icmsBase_},
                              {"Classificação", cf_, "Mensagem", cm_, "Situação", ct_}})})),
         table({{"Bruto", gross_}, {"Desconto", lineDiscount_}, {"Líquido", net_}, {"Com IPI", withIpi_}})});
    record_.onClick = [this] { record(); };
    takeBack_.onClick = [this] { takeBack(); };
    place(note_, header, item,
          vertical({totals, service_.layout(), horizontal({stretch(), state_, record_, takeBack_})}),
          Bills::Receivable);
    const auto hostKeys = onKey;
    onKey = [this, hostKeys](QKeyCombination key) {
        for (const auto& [pressed, button] : {std::pair{Qt::Key_F6, &record_}, {Qt::Key_F7, &takeBack_}})
            if (key == pressed) {
                button->press();
                return true;
            }
        return service_.takeKey(key) || hostKeys(key);
    };
    holdsTypedNote = [this] { return !recorded_ && !note_.itnfsai.isEmpty(); };
    startItem();
    // The header comes first: the first item's code may not be left blank.
    filial_.focus();
    finishInterruptedPostings(ws, NoteSide::Exit);
}

bool ExitNoteScreen::takeType()
{
    if (!isNoteType(ws, note_.mtpo.trimmed(), exitTypes))
        return false;
    applyType();
    // The items typed so far are taxed again under the type that the note now has.
    retaxItems();
    refresh();
    return true;
}

void ExitNoteScreen::applyType()
{
    const Cursor& type = operationType(ws, note_.mtpo.trimmed());
    type_ = type.atEnd() ? ExitType{} : exitType(ws, note_.mtpo.trimmed());
    const StockRule& stock = type_.stock;
    note_.mfat = yesNo(type_.fat);
    note_.mest = yesNo(stock.est);
    note_.mestfiscal = yesNo(stock.flagestnor);
    note_.mestreal = yesNo(stock.flagestpro);
    note_.mtrabaiest = type.trimmed("tratbaiest");
    note_.mtraitemres = type.trimmed("traitemres");
    note_.mtipocc = type.trimmed("tipocc");
    note_.mcrec = yesNo(type_.crec);
    note_.mctb = yesNo(type_.ctb);
    note_.mcxa = yesNo(type_.cxa);
}

void ExitNoteScreen::offerTypes()
{
    const QString chosen = pickNoteType(ws, exitTypes);
    if (chosen.isEmpty())
        return;
    note_.mtpo = chosen;
    refresh();
    if (takeType())
        tiposaida_.focus();
}

QString ExitNoteScreen::typeName() const
{
    if (type_.code.isEmpty())
        return {};
    const Cursor* types = ws.areas.find("tipoper");
    if (!types)
        return {};
    for (const Row& type : *types)
        if (type.trimmed("tpo") == type_.code)
            return type.trimmed("nome");
    return {};
}

namespace {

/// What an item's taxes and CFOP follow: the operation type, the customer's state and whether they pay ICMS.
QString taxStanding(const TaxedExit& exit)
{
    return exit.tpo + "|" + exit.recipientState + (exit.isContributor ? "+" : "-");
}

} // namespace

void ExitNoteScreen::retaxItems()
{
    const TaxedExit exit = taxedExitOf(ws, note_, type_);
    if (taxStanding(exit) == taxedFor_)
        return;
    taxedFor_ = taxStanding(exit);
    korvel::retaxItems(ws, note_, exit);
    settle();
}

void ExitNoteScreen::settle()
{
    workOutFigures(ws, note_);
    refresh();
}

bool ExitNoteScreen::takeCode()
{
    const QString typed = note_.mcodpro;
    // Only the code that is typed now may ask for its description lines.
    note_.voltaant = false;
    if (!vprodsa(ws, note_, typed))
        return false;
    // A product that the branch does not deal in stays out of its notes.
    if (!note_.mcodpro.trimmed().isEmpty() && !Verifica_Produto_Filial(ws, note_.mcodpro.trimmed(), note_.mfilial))
        return false;
    const QString product = note_.mcodpro.trimmed();
    note_.itemfil =
        query(ws, ws.nhEmpresa, {"select * from ITEMFILEST where CODPRO = ? and FILIAL = ?", product, note_.mfilial});
    note_.itemdep =
        query(ws, ws.nhEmpresa, {"select * from ITEMDEPEST where CODPRO = ? and DEPOSITO = ?", product, note_.mfilial});
    description_.setText(productCaption(note_));
    inHand_ = taxProductInHand(ws, note_, taxedExitOf(ws, note_, type_));
    if (note_.voltaant) {
        refresh(); // the code as found stands behind the dialog
        vdescitem(ws, note_);
    }
    return true;
}

bool ExitNoteScreen::takeOrder()
{
    // 7 is no order: nothing is read.
    const bool reads = note_.mnumped != 7;
    const bool accepted = vpedisai(ws, note_, note_.mnumped);
    Cursor shown{orderItems_.columns()};
    for (const ItemToDeliver& item : note_.toDeliver) {
        const Row ordered = note_.ItensPed.row(item.row);
        const Cursor product =
            query(ws, ws.nhEmpresa, {"select DESCR from PRODUTOCAD where CODPRO = ?", ordered.trimmed("CODPRO")});
        shown.append({{"CODPRO", ordered["CODPRO"]},
                      {"DESCR", product["DESCR"]},
                      {"UNID", ordered["UNID"]},
                      {"QUANT", item.quantity},
                      {"PRECO", ordered["PRECO"]},
                      {"VALOR", item.value}});
    }
    orderItems_.replaceRows(std::move(shown));
    orderItems_.goTop();
    // The order brings its operation type, whose flags the note takes, unless it is not an exit's; a refused order
    // leaves the note on its own.
    if (note_.mtpo.trimmed() != type_.code) {
        if (accepted && isNoteType(ws, note_.mtpo.trimmed(), exitTypes))
            applyType();
        else
            note_.mtpo = type_.code;
    }
    if (accepted && reads) {
        // And its customer, whose state sets the rate of the freight as typing the customer does, and the taxes of
        // the items typed before it.
        takeFreightRate(ws, note_, note_.Cliente.atEnd() ? oid::none : note_.Cliente.integer("OID"));
        if (!note_.itnfsai.isEmpty()) {
            retaxItems();
            settle();
        }
    }
    refresh();
    return accepted;
}

QString ExitNoteScreen::carrierName()
{
    // Read from the register: the note's name is also the customer's that an order brings.
    const QString code = note_.mcodtrans.trimmed();
    if (code.isEmpty())
        return {};
    Cursor& carriers = legacyTable(ws, "TabTran.fat");
    const KeepRow keep{carriers};
    return carriers.locate([&code](const Record& row) { return row.trimmed("CODTRAN") == code; })
               ? carriers.trimmed("NOME")
               : QString{};
}

void ExitNoteScreen::addItem()
{
    if (note_.mcodpro.trimmed().isEmpty())
        return code_.focus();
    const ExitLine& line = note_.line;
    const TaxedExit exit = taxedExitOf(ws, note_, type_);
    taxedFor_ = taxStanding(exit);
    note_.itnfsai.goBottom();
    note_.itnfsai.append(itemRow(note_, {{"UNIDADE", line.munid},
                                         {"QUANT", line.mquant},
                                         {"PRECO", line.mpreco},
                                         {"DESCUNIT", line.mdescunit},
                                         {"VALDESC", line.mvalordesc},
                                         {"PERDESC", line.mperdesco},
                                         {"ALIQIPI", line.mpercipi},
                                         {"ALIQICMS", note_.mpercicms},
                                         {"BASEICMS", note_.mbaseicms},
                                         {"CFO", itemCfo(ws, exit, note_.mcm)},
                                         {"TOTAL", line.mprecodesc}}));
    // A situation left blank is the one that the sale gives the product.
    if (note_.mct.trimmed().isEmpty())
        note_.itnfsai.setAt(note_.itnfsai.rowCount(), "CT", inHand_.ct);
    ++note_.nitem;
    startItem();
    settle();
}

ExitNoteScreen::IcmsSlot::IcmsSlot(Workstation& ws)
    : base{ws, 0, "99,999,999.99"}, rate{ws, 0, "99.99"}, value{ws, 0, "99,999,999.99"}
{
    // Side by side with the totals, the slots would otherwise be squeezed below their figures.
    for (Editor* box : {&base, &rate, &value})
        box->setMinimumWidth(box->sizeHint().width());
}

Layout ExitNoteScreen::bindTotals()
{
    // The vehicle's plate and state stand in the header, after the means of transport.
    plate_.setLength(8);
    totals_.add(plate_, note_.mplaca, "mplaca");
    vehicleState_.setLength(2);
    totals_.add(vehicleState_, note_.muf_veic, "muf_veic");

    // What follows from a figure is worked out again once it is left.
    const auto settled = [this] { settle(); };
    noteValue_.setReadOnly(true);
    totals_.add(noteValue_, note_.mvalcontab, "mvalcontab");
    totals_.add(freightRate_, note_.mpercfrete, "mpercfrete");
    totals_.add(freight_, note_.mvalfrete, "mvalfrete", 0, settled);
    totals_.add(insuranceRate_, note_.mpercsegur, "mpercsegur", 0, settled);
    totals_.add(insurance_, note_.mvalseguro, "mvalseguro", 0, settled);
    costCentre_.setLength(5);
    totals_.add(costCentre_, note_.mccusto, "mccusto", 1);
    totals_.add(commissionRate_, note_.mpercomven, "mpercomven", 0, settled);
    totals_.add(commissionValue_, note_.mcomissao, "mcomissao", 0, settled);
    totals_.add(noteDiscountRate_, note_.mpercdesc, "mpercdesc", 0, settled);
    totals_.add(discount_, note_.mdesconto, "mdesconto", 0, settled);
    substitution_.bind(note_.substtrib);
    substitution_.onChange = [this] { refresh(); };
    totals_.add(substitutionRate_, note_.mpercsubst, "mpercsubst");
    substitutionRate_.onRefresh = [this] { substitutionRate_.setEnabled(note_.substtrib); };

    std::vector<std::vector<Layout>> icms;
    const std::array rates{&note_.malqicm, &note_.malqicm2, &note_.malqicm3, &note_.malqicm4, &note_.malqicm5};
    for (std::size_t place = 0; place < rates.size(); ++place) {
        // The first slot's variables have no number.
        const QString suffix = place == 0 ? QString{} : QString::number(place + 1);
        const QString number = QString::number(place + 1);
        IcmsSlot& slot = *slots_.emplace_back(std::make_unique<IcmsSlot>(ws));
        totals_.add(slot.base, note_.mbaseicm[place], "mbaseicm" + suffix);
        totals_.add(slot.rate, *rates[place], "malqicm" + suffix);
        totals_.add(slot.value, note_.mvalicm[place], "mvalicm" + suffix);
        icms.push_back({"Base " + number, slot.base, "Alíquota " + number, slot.rate, "ICMS " + number, slot.value});
    }
    for (std::size_t place = 0; place < note_.mbicmint.size(); ++place) {
        const QString number = QString::number(place + 1);
        IcmsSlot& slot = *furtherSlots_.emplace_back(std::make_unique<IcmsSlot>(ws));
        totals_.add(slot.base, note_.mbicmint[place], "mbicm" + number + "int");
        totals_.add(slot.rate, note_.maicmint[place], "maicm" + number + "int");
        Shown& value = *furtherValues_.emplace_back(std::make_unique<Shown>(note_.mvicmint[place], "999,999,999.99"));
        icms.push_back({"Base adicional " + number, slot.base, "Alíquota adicional " + number, slot.rate,
                        "ICMS adicional " + number, value});
    }

    // The slots have pages of their own, so that the screen keeps to the size of the display.
    arrange(
        totalsPages_.addPage("\\<Valores"),
        table({{"Mercadorias", goods_, "IPI", ipi_, "Peso", weight_},
               {"Valor da nota", noteValue_, "Frete %", freightRate_, "Frete", freight_},
               {"Seguro %", insuranceRate_, "Seguro", insurance_, "Centro de custo",
                horizontal({costCentre_, costCentreName_})},
               {"Comissão % da nota", commissionRate_, "Comissão", commissionValue_, "Desconto %", noteDiscountRate_},
               {"Desconto", discount_, horizontal({substitution_, "Substituição %", substitutionRate_})}}));
    const auto further = icms.begin() + std::ssize(rates);
    arrange(totalsPages_.addPage("IC\\<MS"), table(std::vector(icms.begin(), further)));
    arrange(totalsPages_.addPage("ICMS a\\<dicional"),
            vertical({horizontal({table(std::vector(further, icms.end()))}), stretch()}));
    // What is left to deliver of the order taken has a page of its own, so that the screen keeps to the width of the
    // display.
    arrange(totalsPages_.addPage("Itens do \\<pedido"),
            vertical({group("Itens do pedido a entregar", orderItemsGrid_)}));
    return totalsPages_;
}

void ExitNoteScreen::startItem()
{
    note_.line = {};
    inHand_ = {};
    clearItem(ws, note_);
    description_.clear();
    refresh();
    code_.focus();
}

void ExitNoteScreen::offerService()
{
    const int added =
        service_.offer(note_.mcodclie, note_.mnumord, note_.itnfsai, note_.nitem, note_.mcodpro.trimmed());
    note_.nitem += added;
    for (int row = note_.itnfsai.rowCount() - added + 1; row <= note_.itnfsai.rowCount(); ++row)
        priceItem(ws, note_, row);
    // The items listed for the product in hand take its place.
    if (added > 0 && !note_.mcodpro.trimmed().isEmpty()) {
        dropItem(ws, note_);
        startItem();
    }
    settle();
}

void ExitNoteScreen::alterItem()
{
    Cursor& items = note_.itnfsai;
    if (items.isEmpty() || items.atEnd())
        return;
    // What is left of a source is counted with the note written under its number, which must still be its own.
    if (!recorded_ && service_.returns(items) && !isFreeOrdem(note_.mnumord))
        return numOrd_.focus();
    // A posted note's returns are what they are.
    std::optional<ServiceSource> source =
        recorded_ ? std::nullopt : service_.sourceOf(note_, items, NoteSide::Exit, note_.mcodclie);
    const bool returns = source.has_value();
    const int row = items.rowNumber();
    NoteItemForm{ws, items, {.source = std::move(source), .branch = note_.mfilial}}.run();
    // The quantity brought back may have changed.
    if (returns)
        priceItem(ws, note_, row);
    settle();
}

bool ExitNoteScreen::fits()
{
    const ExitLine& line = note_.line;
    return fitsTheNote(ws, {line.mpretot, line.mvalordesc, line.mprecodesc, line.mprecofinal, note_.mtotmerc,
                            note_.mtotipi, note_.mvalcontab});
}

bool ExitNoteScreen::mayPost()
{
    if (note_.itnfsai.isEmpty()) {
        aviso(ws, "A nota não tem itens: inclua-os com F5.");
        code_.focus();
        return false;
    }
    if (!holdsOrdem(note_)) {
        numOrd_.focus();
        return false;
    }
    if (!hasNoteNumber(note_) || !isNewNoteNumber(note_, "NFSAIDACAD", {"1 = 1"})) {
        noteNumber_.focus();
        return false;
    }
    if (!fits() || !instalmentsAddUp(note_))
        return false;
    // Each item's CFOP follows the type and the customer that the note has now.
    const TaxedExit exit = taxedExitOf(ws, note_, type_);
    for (const int row : note_.itnfsai.visibleRows())
        note_.itnfsai.setAt(row, "CFO", itemCfo(ws, exit, note_.itnfsai.row(row).text("CM")));
    return true;
}

void ExitNoteScreen::record()
{
    if (recorded_ || !checksPass(ws, [this] { return mayPost(); }))
        return;
    const std::vector<NoteInstalment> instalments = instalmentsOf(note_);
    const auto succeeds = [this](const std::function<void()>& step) {
        const FailureWatch watch{ws};
        step();
        return !watch.sawFailure();
    };
    const std::int64_t numOrd = note_.mnumord;
    Oid document = oid::none;
    const std::optional<HeldNumber> number = numberToClaim(note_, NoteSide::Exit);
    const std::vector<PostingStep> steps{
        claimNoteNumber(note_, NoteSide::Exit, "NFSAIDACAD", {"1 = 1"}, number),
        {"o financeiro da nota",
         [&] {
             // Only a type that gives receivables has them written.
             if (!type_.crec)
                 return true;
             document = writeNoteTitles(ws, note_, NoteSide::Exit, instalments);
             return isSet(document) && shareWithSeller(ws, note_, document);
         }},
        {"a nota e os seus itens",
         [&] {
             return writeNoteToPost(ws, note_, note_.itnfsai, NoteSide::Exit,
                                    {.figures = exitNoteHeader(ws, note_, type_),
                                     .itemFigures = exitItemFigures(note_, type_),
                                     .document = document});
         }},
        {"o retorno da ordem de serviço", [&] { return service_.fits(note_, note_.itnfsai); }},
        {"o lançamento da nota", [&] { return postNote(ws, numOrd, NoteSide::Exit); }},
        {"o estoque", [&] { return goesToDeposit(note_, type_) || moveStoredNoteStock(ws, NoteSide::Exit, numOrd); }},
        {"os livros fiscais", [&] { return !type_.lif || succeeds([&] { bookNote(ws, note_); }); }},
        {"a entrada no destino",
         [&] { return !hasReceivingDestination(note_, type_) || receiveAtDestination(ws, note_, type_); }},
        {"a situação da ordem de serviço", [&] { return succeeds([&] { service_.close(); }); }}};
    if (!runPosting(
            ws, NoteSide::Exit, numOrd, PostingWork::Post, steps, [&] { return document; }, number))
        return;
    recorded_ = true;
    setPosted(true);
    note_.OIDDocdeOrigem = document;
    state_.setText(QString{"Gravada na ordem %1."}.arg(numOrd));
    refresh();
    // What posting left out is a warning; a note posted whole is only news.
    if (const QStringList kept = productsWithLots(ws, note_.itnfsai); kept.isEmpty())
        inform(ws, "Nota gravada.");
    else
        aviso(ws, "Nota gravada.\rFicaram de fora os lotes e números de série de " + kept.join(", ") +
                      ", que esta tela não pede.");
}

void ExitNoteScreen::takeBack()
{
    if (!recorded_)
        return;
    const std::int64_t numOrd = note_.mnumord;
    const Oid document = note_.OIDDocdeOrigem;
    const auto succeeds = [this](const std::function<void()>& step) {
        const FailureWatch watch{ws};
        step();
        return !watch.sawFailure();
    };
    // A number whose entry cannot be read would stay registered to no note.
    const FailureWatch reading{ws};
    const std::optional<HeldNumber> number = numberToRelease(note_, NoteSide::Exit);
    if (reading.sawFailure())
        return;
    const std::vector<PostingStep> steps{
        {"a entrada no destino",
         [&] { return !hasReceivingDestination(note_, type_) || receiveAtDestination(ws, note_, type_, -1); }},
        {"os livros fiscais", [&] { return succeeds([&] { unbookNote(ws, numOrd); }); }},
        {"o estoque",
         [&] { return goesToDeposit(note_, type_) || moveStoredNoteStock(ws, NoteSide::Exit, numOrd, -1); }},
        {"a situação da ordem de serviço", [&] { return succeeds([&] { service_.reopen(); }); }},
        {"o financeiro da nota", [&] { return !isSet(document) || deleteNoteDocument(ws, document, false); }},
        {"a nota e os seus itens", [&] { return succeeds([&] { eraseNote(ws, numOrd, NoteSide::Exit); }); }},
        releaseNoteNumber(note_, NoteSide::Exit, number)};
    if (!runPosting(
            ws, NoteSide::Exit, numOrd, PostingWork::TakeBack, steps, [&] { return document; }, number))
        return;
    setPosted(false);
    recorded_ = false;
    note_.OIDDocdeOrigem = oid::none;
    state_.setText("Nota estornada.");
}

void KorwSaid(Workstation& ws, const OutsidePrograms::Arguments&)
{
    ExitNoteScreen{ws}.run();
}

} // namespace korvel
