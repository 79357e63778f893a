/*
 * Prepares the files around printing and the check reader in a store's folder, apart from any
 * database. makeDevices creates a spool folder per printer, then writes local tables of report
 * options and one of serial port settings. The report tables share one column layout: the sales
 * table has a row for each form option, while those of the modules start empty.
 */
#include "mkstore/store_parts.h"
#include "platform/cursor/local_table.h"
#include "platform/print/print_output.h"
#include "platform/system/runtime_error.h"

#include <QDir>

namespace korvel {
namespace {

/// Goods invoices, service invoices and bank slips: each option prints on the spool printer of its name.
const QStringList formOptions{"CHK1", "CHK2", "BOL1"};

// Returns the layout without rows. Both kinds of report table are built on it, so a column added
// here reaches them all.
Cursor reportOptions()
{
    return Cursor{Columns{Column::text("CODTERM", 10), Column::text("NUMOPCAO", 20), Column::text("FILIAL", 2),
                          Column::text("DISP", 1), Column::text("ARQSAIDA", 254), Column::text("IMPSAIDA", 100),
                          Column::number("NLINFORM", 2), Column::number("NLIVCAB", 2), Column::number("NLIVROD", 2),
                          Column::text("REPESPEC", 1), Column::text("TIPHORIZ", 1), Column::text("TIPVERT", 1),
                          Column::text("TIPLETRA", 1), Column::text("CARVER", 1), Column::text("IMPCENT", 1),
                          Column::text("IMPMASC", 1), Column::logical("LTEMREPORT"), Column::number("ORIENTACAO", 1)}};
}

Cursor salesReportOptions()
{
    Cursor options = reportOptions();
    // The option, its output file and its printer carry the same name: the row of CHK1 points to
    // the spool folder that makeDevices creates for CHK1.
    for (const QString& option : formOptions)
        options.append({{"CODTERM", "1"},
                        {"NUMOPCAO", option},
                        {"DISP", "P"},
                        {"ARQSAIDA", option},
                        {"IMPSAIDA", option},
                        {"NLINFORM", 66},
                        {"CARVER", "|"},
                        {"IMPCENT", "S"},
                        {"IMPMASC", "S"}});
    return options;
}

/// The first serial port at 4800 baud, with no parity, eight data bits and one stop bit.
Cursor checkReaderSettings()
{
    Cursor settings{Columns{Column::number("PORTAIMP", 2), Column::number("VELOCIMP", 6), Column::number("PARIDIMP", 1),
                            Column::number("TAMPALIMP", 1), Column::number("STOPBITIMP", 1)}};
    // Parity and data bits are stored as codes and not as plain figures: the eight data bits are
    // the 2 here.
    settings.append({{"PORTAIMP", 1}, {"VELOCIMP", 4800}, {"PARIDIMP", 3}, {"TAMPALIMP", 2}, {"STOPBITIMP", 1}});
    return settings;
}

} // namespace

void makeDevices(const QString& folder)
{
    // PRN gets a folder but no row in the sales options. mkpath also succeeds for a folder that is
    // already there, and creates missing parents.
    for (const QString& printer : formOptions + QStringList{"PRN"})
        if (!QDir{}.mkpath(spoolFolder(folder, printer)))
            throw RuntimeError{ErrorCode::WriteFailed, "cannot write " + spoolFolder(folder, printer)};

    const QDir store{folder};
    createLocalTable(store.filePath("relaven.cad"), salesReportOptions());
    // Gives names such as cad/relafat.cad, each with the columns and no rows.
    for (const QString module : {"cad", "rec", "est", "fat", "lif"})
        createLocalTable(store.filePath("cad/rela" + module + ".cad"), reportOptions());
    createLocalTable(store.filePath("ConfCDL.DBF"), checkReaderSettings());
}

} // namespace korvel
