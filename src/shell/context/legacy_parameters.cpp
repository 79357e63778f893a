/*
 * Copies the single row of `paramet` into the contexts that the programs read, mostly by tables
 * that pair a member with a column. `loadLegacyParameters` opens the table, fills blanks in the
 * cursor and then runs the copying steps, so these see the filled values. `readNumbered` serves
 * the columns that differ only by a final number, here and for the printers' controls. What the
 * accounting module owns is read only when that module is present.
 */
#include "shell/context/legacy_parameters.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/code_structures.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "shell/context/common_steps.h"

namespace korvel {
namespace {

using P = LegacyParameters;

constexpr std::pair<QString P::*, const char*> textColumns[] = {
    {&P::mbeep, "BEEP"},
    {&P::msetentbrw, "SETENTBRW"},
    {&P::mcorstand, "CORSTAND"},
    {&P::mcorunsel, "CORUNSEL"},
    {&P::mcorenhance, "CORENHANCE"},
    {&P::mcorborder, "CORBORDER"},
    {&P::mcorback, "CORBACK"},
    {&P::mcorcabec, "CORCABEC"},
    {&P::mpontvirg, "PONTVIRG"},
    {&P::mnumautfor, "NUMAUTFOR"},
    {&P::mnumautcli, "NUMAUTCLI"},
    {&P::mcocgccli, "COCGCCLI"},
    {&P::mcocgcfor, "COCGCFOR"},
    {&P::mpedoutras, "PEDOUTRAS"},
    {&P::mchaveger, "CHAVEGER"},
    {&P::mmatfilcus, "MATFILCUS"},
    {&P::mtipolcc, "TIPOLCC"},
    {&P::mregime, "REGIME"},
    {&P::macumir, "ACUMIR"},
    {&P::mdexf, "DEXF"},
    {&P::mdexc, "DEXC"},
    {&P::matualccus, "ATUALCCUS"},
    {&P::mcencust, "CENCUST"},
    {&P::mhistccu, "HISTCCU"},
    {&P::mrlctbccu, "RLCTBCCU"},
};

constexpr std::pair<int P::*, const char*> numberColumns[] = {
    {&P::mtambuffer, "TAMBUFFER"},   {&P::mtempomen, "TEMPOMEN"},     {&P::msegespred, "SEGESPRED"},
    {&P::deslocaver, "DESLOCAVER"},  {&P::deslocahor, "DESLOCAHOR"},  {&P::mlinpar, "LINPAR"},
    {&P::multdia_cus, "ULTDIA_CUS"}, {&P::multmes_cus, "ULTMES_CUS"},
};

constexpr std::pair<Structure, const char*> structureColumns[] = {
    {Structure::PLC, "ESTPLACON"}, {Structure::CUS, "ESTCENCUS"}, {Structure::LOT, "ESTLOTACAO"},
    {Structure::TIP, "ESTTIPO"},   {Structure::LPO, "ESTLOCPOR"}, {Structure::FAS, "ESTRUFASB"},
};

/// In the cursor only: the server's row stays as it is.
void fillBlanks(Workstation& ws, Cursor& paramet)
{
    if (isBlank(paramet.text("CODREDUZ"))) {
        // The greatest code, as max() would give it: not every server takes max() over a char(n) column.
        const Cursor last = query(
            ws, ws.nh,
            firstRowsInOrder(ws, "select CODREDUZ from PLACONT where CODREDUZ is not null order by CODREDUZ desc", 1));
        // Padded with zeros to five places: a greatest code of "412" is kept as "00412".
        paramet.set("CODREDUZ", StrZero(last.text("CODREDUZ"), 5));
    }
    if (isBlank(paramet.text("TIPOLCC")))
        paramet.set("TIPOLCC", "S");
}

void loadUnitPriceMask(MaskContext& masks, const Record& paramet)
{
    // A missing column gives an empty value, which fails the type test below and so counts as not
    // set.
    const Value stored = paramet.has("NDECPRUNIT") ? paramet["NDECPRUNIT"] : Value{};
    const bool isSet = stored.type() == Value::Type::Number && stored.number() > 0;
    // Two decimals unless a positive number is stored; 3 gives "999,999,999.999".
    // `setUnitPriceDecimals` later uses this count for the computed decimals.
    masks.mndecprunit = isSet ? stored.number().toInt() : 2;
    masks.mmascprunit = "999,999,999." + QString{masks.mndecprunit, QChar{'9'}};
}

void copyColumns(LegacyParameters& to, const Record& paramet, bool hasAccounting)
{
    for (const auto& [member, column] : textColumns)
        to.*member = paramet.trimmed(column);
    for (const auto& [member, column] : numberColumns)
        to.*member = paramet.number(column).toInt();
    readNumbered(paramet, "ATUAL", to.matualcad);
    // The columns count from 1 and the array from 0, so place 0 takes MOEDA1. These are columns of
    // `paramet`, not the parameters of the same name that `loadCurrencyMasks` reads.
    for (int place = 0; place < std::ssize(to.mmoedccus); ++place)
        to.mmoedccus[place] = paramet.integer(QString{"MOEDA%1"}.arg(place + 1));
    // The period is both the key and the end of the column's name: "DI" is read from CORRIDODI.
    for (const QString period : {"DI", "SE", "QU", "ME", "BI", "TR", "SS", "AN", "LI"})
        to.mcorrido[period] = paramet.trimmed(QString{"CORRIDO" + period});

    // Has to follow the loop over `numberColumns`, which sets the stored size; a stored 20 becomes
    // 50.
    to.mtambuffer = std::max(to.mtambuffer, 50);
    // Any number but 0 means "S" here, whereas the two flags below are true for exactly 1.
    to.mgerdupsd = paramet.integer("GERDUPSD") == 0 ? "N" : "S";
    to.mimporta = paramet.integer("IMPORTA") == 1;
    to.mnfsaiobr = paramet.integer("NFSAIOBR") == 1;
    // A filled ANOFASB is itself the switch; the year's value is not looked at.
    to.mtrabfasb = !paramet["ANOFASB"].isEmpty();
    to.mmoedatra = paramet.integer("MOEDATRA");
    // Without accounting these columns are not touched, and the three members keep their values.
    if (hasAccounting) {
        to.mconsdocctb = paramet.trimmed("CONSDOCCTB");
        to.mmoedaorcc = paramet.integer("MOEDAORCCC");
        to.multmes_occ = paramet.number("ULTMES_OCC").toInt();
    }
}

void loadCodeStructures(Workstation& ws, const Record& paramet)
{
    // The display mask loses its trailing blanks, so "9.99  " gives "@R 9.99", while `montestr`
    // receives the mask as stored.
    const auto load = [&](Structure structure, const QString& mask) {
        structureOf(ws, structure).displayMask = "@R " + trimRight(mask);
        montestr(ws, mask, structure);
    };
    // The mask of the product classes comes from the parameter service, unlike the others, which
    // are columns of the row.
    load(Structure::PRO, fObterValorParametro(ws, "ESTR_CLASSEPRODUTO"));
    for (const auto& [structure, column] : structureColumns)
        load(structure, paramet.text(column));
    // The levels of the locations are the company's, and come with its parameters.
    structureOf(ws, Structure::LOC).displayMask = "@R " + trimRight(paramet.text("ESTLOCAL"));
}

} // namespace

void loadLegacyParameters(Workstation& ws)
{
    Cursor& paramet = requireTable(ws, "paramet.cad");
    // Must come before `copyColumns`, which would otherwise copy a blank TIPOLCC.
    fillBlanks(ws, paramet);
    loadYearWindow(ws, paramet);
    loadUnitPriceMask(ws.masks, paramet);
    loadPrinterControls(ws, paramet);
    copyColumns(ws.component<LegacyParameters>(), paramet, ws.modules.temctb);
    // Both start with the same stored device.
    ws.printing.mdispsaida = ws.printing.xdispsaida = paramet.trimmed("DISPSAIDA");
    ws.company.mnffat = paramet.integer("NFFATURA") == 1;
    loadCodeStructures(ws, paramet);
}

// Only the first letter is changed, so "janeiro" becomes "Janeiro"; an empty name stays empty.
QString nomemes(Date date)
{
    const QString name = NomeMes(date);
    return name.left(1).toUpper() + name.mid(1);
}

void readNumbered(const Record& row, const QString& name, std::span<QString> texts)
{
    // The length of the span decides how many columns are read. The number is raised before use,
    // so three texts under CARVERT take CARVERT1, CARVERT2 and CARVERT3.
    for (int number = 0; QString & text : texts)
        text = row.trimmed(QString{name + QString::number(++number)});
}

} // namespace korvel
