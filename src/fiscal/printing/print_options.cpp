/*
 * Moves print settings between a module's option table, the PrintOptions value and the
 * `ws.printing` context that a running report reads. For a report the order is useTextOptions,
 * usePrinter, then useGraphicOptions, as the last one reads the device and printer the others set
 * and then overwrites the device. OptionTable finds and writes the rows, and restores the work
 * areas when its scope ends.
 */
#include "fiscal/printing/print_options.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/sql/legacy_tables.h"
#include "fiscal/expression/expression.h"
#include "platform/cursor/local_table.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// The counterpart of printOptionsOf: a new setting has to be added to both, or it is read and
// never saved. The key columns `codterm` and `numopcao` are left out, so storing does not move a
// row to another option.
ColumnValues columnValuesOf(const PrintOptions& options)
{
    return {{"disp", options.disp},         {"arqsaida", options.arqsaida},     {"impsaida", options.impsaida},
            {"nlinform", options.nlinform}, {"nlivcab", options.nlivcab},       {"nlivrod", options.nlivrod},
            {"repespec", options.repespec}, {"tiphoriz", options.tiphoriz},     {"tipvert", options.tipvert},
            {"tipletra", options.tipletra}, {"carver", options.carver},         {"impcent", options.impcent},
            {"impmasc", options.impmasc},   {"lTemReport", options.lTemReport}, {"Orientacao", options.orientacao}};
}

} // namespace

// `carver` is taken untrimmed, and `impsaida` loses only its trailing blanks. Columns that an
// older table may lack are tested with `has` before they are read.
PrintOptions printOptionsOf(const Record& row)
{
    return {
        .disp = row.trimmed("disp"),
        .arqsaida = row.trimmed("arqsaida"),
        .impsaida = row.has("impsaida") ? trimRight(row.text("impsaida")) : QString{},
        .nlinform = row.number("nlinform").toInt(),
        .nlivcab = row.number("nlivcab").toInt(),
        .nlivrod = row.number("nlivrod").toInt(),
        .repespec = row.trimmed("repespec"),
        .tiphoriz = row.trimmed("tiphoriz"),
        .tipvert = row.trimmed("tipvert"),
        .tipletra = row.trimmed("tipletra"),
        .carver = row.text("carver"),
        .impcent = row.trimmed("impcent"),
        .impmasc = row.trimmed("impmasc"),
        .lTemReport = row.has("lTemReport") && row.flag("lTemReport"),
        .orientacao = row.has("Orientacao") ? row.number("Orientacao").toInt() : 0,
    };
}

void useTextOptions(Workstation& ws, const PrintOptions& options)
{
    PrintContext& print = ws.printing;
    print.mdisp = options.disp;
    // A screen print has no output file, so a stored file name does not reach the context.
    print.marqsaida = options.disp == "V" ? QString{} : options.arqsaida;
    print.mlinform = options.nlinform;
    print.mlivcab = options.nlivcab;
    print.mlivrod = options.nlivrod;
    print.mrepespec = options.repespec;
    print.mtiphoriz = options.tiphoriz;
    print.mtipvert = options.tipvert;
    print.mtipletra = options.tipletra;
    print.mcarver = options.carver;
    print.mimpcent = options.impcent;
    print.mimpmasc = options.impmasc;
}

// Printer name and graphic settings come back as they were in `stored`. After useGraphicOptions
// has run for a graphic report, the device returned is "V" and no longer the one the user chose.
PrintOptions textOptionsInUse(const Workstation& ws, PrintOptions stored)
{
    const PrintContext& print = ws.printing;
    stored.disp = print.mdisp;
    stored.arqsaida = print.marqsaida;
    stored.nlinform = print.mlinform;
    stored.nlivcab = print.mlivcab;
    stored.nlivrod = print.mlivrod;
    stored.repespec = print.mrepespec;
    stored.tiphoriz = print.mtiphoriz;
    stored.tipvert = print.mtipvert;
    stored.tipletra = print.mtipletra;
    stored.carver = print.mcarver;
    stored.impcent = print.mimpcent;
    stored.impmasc = print.mimpmasc;
    return stored;
}

void usePrinter(Workstation& ws, const QString& name, PrinterMatch match)
{
    const QString stored = name.trimmed();
    ws.printing.mimpsaida = stored;
    // The exact match respects case. In the other mode an empty installed name is ruled out,
    // because every text begins with an empty one.
    const auto fits = [&](const InstalledPrinter& printer) {
        const QString installed = printer.name.trimmed();
        return match == PrinterMatch::Exact ? installed == stored
                                            : !installed.isEmpty() && stored.startsWith(installed);
    };
    const std::vector<InstalledPrinter>& printers = ws.component<Printers>().installed();
    if (const auto found = std::ranges::find_if(printers, fits); found != printers.end())
        ws.printing.mportimpsaida = found->port;
}

void useGraphicOptions(Workstation& ws, const PrintOptions& options)
{
    PrintContext& print = ws.printing;
    // Cleared first, so that a text report does not inherit the graphic form of the report before
    // it.
    print.glFormulario_Report.reset();
    if (!options.lTemReport)
        return;
    // Device and destination are captured before `mdisp` becomes "V" below. The file name comes
    // from `options`, the printer from the context, where usePrinter has to have put it.
    print.glFormulario_Report = {print.mdisp, print.mdisp == "A" ? options.arqsaida : print.mimpsaida,
                                 options.orientacao};
    print.mdisp = "V";
}

void sendControlSequence(Workstation& ws, const QString& expression)
{
    if (isBlank(expression))
        return;
    try {
        // `Chr(27)+Chr(77)` evaluates to the two characters 27 and 77, which go out as two bytes.
        // The scope gets no names, so a stored expression has no field or variable of the program
        // to refer to.
        ExpressionScope noNames;
        const QString sequence = textOperand(Expression{expression}.evaluate(noNames));
        // Only blanks go: a sequence may well end in a tab or a line feed.
        ws.component<Printers>().printer().sendRaw(toWindows1252(withoutTrailingBlanks(sequence)));
    } catch (const ExpressionError& error) {
        aviso(ws, "Seqüência de controle da impressora inválida: " + expression.trimmed() + '\r' + error.message);
    }
}

// The initializers run in the order the members are declared, and that order matters. The
// selection is saved before the table is opened, and `staysOpen_` is settled before `rows_` opens
// it, since afterwards the table would always count as open. Module "VEN" gives the alias
// "relaven".
OptionTable::OptionTable(Workstation& ws, const QString& module)
    : ws_{ws}, selection_{ws.areas}, alias_{"rela" + module.trimmed().toLower()},
      staysOpen_{alias_ == "relaven" || ws.areas.isOpen(alias_)}, rows_{legacyTable(ws, alias_ + ".cad")}
{
}

// The table is closed here, before the destruction of `selection_` brings back the caller's work
// area.
OptionTable::~OptionTable()
{
    if (!staysOpen_)
        ws_.areas.close(alias_);
}

bool OptionTable::checkAvailable()
{
    if (rows_.failed())
        errorBox(ws_, "Arquivo de parâmetros de impressão não está disponível.");
    return !rows_.failed();
}

void OptionTable::upgrade()
{
    // Asked twice, the second time under exclusive access, because another workstation may have
    // added the columns in between.
    const auto missingColumns = [this] {
        std::vector columns{Column::logical("lTemReport"), Column::number("Orientacao", 1)};
        std::erase_if(columns, [this](const Column& column) { return rows_.has(column.name); });
        return columns;
    };
    if (rows_.failed() || missingColumns().empty())
        return;
    if (abrearq(ws_, alias_ + ".cad", OpenMode::Exclusive)) {
        rows_.addColumns(missingColumns());
        saveLocalTable(rows_);
    }
    // Runs whether or not exclusive access was granted, so the table ends up open in the ordinary
    // mode. If it was refused, the columns stay missing and `store` leaves them out.
    abrearq(ws_, alias_ + ".cad");
}

// Inside a PrintingAs scope the workstation code is "1", so the row found is that one and not the
// desk's own.
bool OptionTable::find(const QString& option)
{
    return rows_.locate([&](const Record& row) {
        return beginsWith(row.text("codterm"), ws_.printing.mCodTerm) && beginsWith(row.text("numopcao"), option);
    });
}

// Only the two key columns are set by the append; `store` then fills in the rest, relying on the
// new row being current.
void OptionTable::add(const QString& option, const PrintOptions& options)
{
    rows_.append({{"codterm", ws_.printing.mCodTerm}, {"numopcao", option}});
    store(options);
}

void OptionTable::store(const PrintOptions& options)
{
    ColumnValues values = columnValuesOf(options);
    // Settings without a column in an older table are dropped silently, so they are kept only once
    // `upgrade` has succeeded.
    std::erase_if(values, [this](const ColumnValue& value) { return !rows_.has(value.column); });
    rows_.set(values);
    saveLocalTable(rows_);
}

} // namespace korvel
