/*
 * Maps the instruction code of a layout row to a handler that runs on the current print. Handlers
 * prepare what later rows read, such as the recipient, the carrier or the current receivable and
 * volume, and some set mcampo themselves or change the field's fate. Repeated blocks keep a row
 * number in the run and an end flag in the page: the code for the next row advances the number,
 * and the further fields of the block skip ahead once the flag is set.
 */
#include "fiscal/invoice/engine/instructions.h"

#include "fiscal/invoice/engine/field_names.h"
#include "fiscal/invoice/engine/goods_block.h"

namespace korvel::invoice {
namespace {

template<Lookup lookup>
void read(PrintRun& run, Field&)
{
    // The result is dropped, as only the access is wanted. The table is a template parameter so
    // that each instance fits the plain function pointer of the instruction table.
    run.material.lookups[lookup];
}

void listClassifications(PrintRun& run, Field&)
{
    run.classifications();
}

// The recipient

void takeAddress(Recipient& recipient, const Address& address)
{
    recipient.mendereco = address.street + ' ' + address.number + ' ' + address.complement;
    recipient.mbairro = address.district;
    recipient.mcidade = address.city;
    recipient.mcep = address.cep;
    recipient.mestado = address.state;
}

void takeBillingAddress(PrintRun& run, Field&)
{
    // Without a billing address code, the recipient keeps the address it already had.
    if (isSet(run.invoice.ComplNF.integer("CODENDCOB")))
        takeAddress(run.recipient, run.material.lookups.billingAddress());
}

/// When the complement holds a delivery address, the recipient's own comes from the customer's record.
void takeRecipientIdentity(PrintRun& run, Field&)
{
    const Cursor& complement = run.invoice.ComplNF;
    if (isSet(complement.integer("CODENDENT"))) {
        takeAddress(run.recipient, run.material.lookups.customerAddress());
        run.recipient.mcgc = run.material.lookups[Lookup::Cliente].text("CGC");
        run.recipient.minscrest = run.material.lookups.stateRegistration(run.invoice.customer());
    } else {
        run.recipient.mcgc = complement.text("CGC");
        run.recipient.mpessoa = complement.text("PESSOA");
        run.recipient.minscrest = complement.text("INSCREST");
    }
}

void onlyWithCustomer(PrintRun& run, Field& field)
{
    if (!isSet(run.invoice.customer()))
        field.skip();
}

// Fields that the instruction itself values

void issuerField(PrintRun& run, Field& field)
{
    run.mcampo = evaluateOnIssuer(run, field.campo);
}

void orderField(PrintRun& run, Field& field)
{
    // The value is set here because plainField hands back mcampo unchanged for this instruction.
    if (isSet(run.invoice.order()))
        run.mcampo = evaluate(run, field.campo);
    else
        field.fate = Field::Fate::Omitted;
}

/// The first carrier block begins with the name, written in capitals; any other row is of the second carrier.
void chooseCarrier(PrintRun& run, Field& field)
{
    // The field must be a piece of this string, which covers both the arrow and the dot spelling.
    // An empty field is ruled out first, since every string contains the empty one.
    const bool isName = !field.campo.isEmpty() && QString{"TABTRAN->NOME_TABTRAN.NOME"}.contains(field.campo.trimmed());
    const bool isMain = isName && !run.mflagtran;
    run.carrier = isMain ? Lookup::TabTran : Lookup::Redispatch;
    // The flag makes the next name row the second carrier's, and that row clears it again. Three
    // name rows thus give TabTran, Redispatch, TabTran when there is a redispatch, and TabTran
    // each time when there is none.
    run.mflagtran = isMain && run.material.plpossuiredespacho;
}

// The repeated blocks of receivables and volumes

void skipBlock(PrintRun& run, Field& field, int nextCode)
{
    // Both the further fields and the next-row codes of the block are passed, so the print goes on
    // at the first row of something else.
    field.goTo(run.rowAfter(
        field, [&](const FormatterRow& row) { return row.codInst != field.codInst && row.codInst != nextCode; }));
}

void rewindReceivables(PrintRun& run, Field&)
{
    run.receivableRow = 1;
}

void firstReceivable(PrintRun& run, Field& field)
{
    rewindReceivables(run, field);
    if (!run.invoice.ContaaReceber.isEmpty())
        run.mvaldup = run.receivable().number("VALORNAMOEDA1");
}

/// To the next row or past the last, and tells which.
bool advance(int& rowNumber, const Cursor& rows)
{
    // Row numbers start at 1 and stop one past the end. With 3 rows, 2 becomes 3 and succeeds,
    // while 3 and 4 both give 4 and fail.
    rowNumber = std::min(rowNumber, rows.rowCount()) + 1;
    return rowNumber <= rows.rowCount();
}

void nextReceivable(PrintRun& run, Field& field)
{
    if (advance(run.receivableRow, run.invoice.ContaaReceber)) {
        ++run.page.qtnumdup;
        run.mvaldup = run.receivable().number("VALORNAMOEDA1");
    } else {
        run.page.acabduplic = true;
        field.fate = Field::Fate::Omitted;
    }
}

void receivableField(PrintRun& run, Field& field)
{
    if (run.page.acabduplic)
        skipBlock(run, field, instruction::nextReceivable);
}

void firstVolume(PrintRun& run, Field&)
{
    run.volumeRow = 1;
    // With no volumes the block counts as ended from the start, and its further fields are
    // skipped.
    run.page.acabcarvol = run.material.lookups[Lookup::CarVolu].isEmpty();
}

void nextVolume(PrintRun& run, Field& field)
{
    if (!advance(run.volumeRow, run.material.lookups[Lookup::CarVolu])) {
        run.page.acabcarvol = true;
        field.fate = Field::Fate::Omitted;
    }
}

void volumeField(PrintRun& run, Field& field)
{
    if (run.page.acabcarvol)
        skipBlock(run, field, instruction::nextVolume);
}

// 22 (the complement) and 39 (the product's complement) have nothing to do: those sources are always on their rows.
const QHash<int, void (*)(PrintRun&, Field&)> instructions{
    {7, takeBillingAddress},
    {8, read<Lookup::AreaVen>},
    {9, nextItem},
    {10, nextVolume},
    {11, nextReceivable},
    {12, listClassifications},
    {13, rewindReceivables},
    {14, read<Lookup::Vendedo>},
    {16, chooseCarrier},
    {17, read<Lookup::TabRote>},
    {18, read<Lookup::TabMetr>},
    {19, read<Lookup::NatOper>},
    {20, startGoods},
    {21, firstReceivable},
    {23, onlyWithCustomer},
    {24, firstVolume},
    {25, read<Lookup::CadaCFO>},
    {26, issuerField},
    {27, takeRecipientIdentity},
    {29, endGoods},
    {30, resumeGoods},
    {31, orderField},
    {33, read<Lookup::InscSub>},
    {34, nextItem},
    {35, startGoods},
    {36, nextItem},
    {37, startGoods},
    {38, read<Lookup::TranspMotorista>},
    {40, read<Lookup::CaixaBancaria>},
    {97, receivableField},
    {98, goodsField},
    {99, volumeField},
};

/// There the codes 94 to 98 say what a column of the services shows.
bool isServiceColumn(const PrintRun& run, const FormatterRow& row)
{
    // The instruction table gives 97 and 98 to receivables and goods, so without this test a
    // service column would run their handlers.
    return run.form.mservdife && row.codCalc == calculation::serviceBlock && row.codInst >= 94 && row.codInst <= 98;
}

} // namespace

void runInstruction(PrintRun& run, Field& field)
{
    // The lookup gives a null pointer for a code that is not in the table, hence the test before
    // the call.
    if (const auto instruction = instructions.value(field.codInst); instruction && !isServiceColumn(run, field))
        instruction(run, field);
}

} // namespace korvel::invoice
