#pragma once

// The steps that the two start-ups have in common.

#include "datalayer/sql/connections.h"

namespace korvel {

/// `mCodTerm` and `usertype` from the environment, `p_usuario` from the operating system's user, and `mDataProc`
/// from the workstation's clock.
void readEnvironment(Workstation& ws);

/// Takes `mDataProc` from the server's clock. It stays as it is when the server does not answer.
void readProcessingDate(Workstation& ws);

/// Opens a legacy table that no program can do without, or throws `EndProgram`.
Cursor& requireTable(Workstation& ws, const QString& name);
/// Opens and indexes `opcsist`, or says that it is not available.
bool openOptionTable(Workstation& ws);
/// Whether the open `opcsist` lists an option of a module. Option "0" is the module itself.
bool hasOption(Workstation& ws, const QString& module, const QString& option = "0");
/// Opens, indexes and selects `tipoper`, or says that it is not available.
bool openOperationTypes(Workstation& ws);

inline constexpr int defaultYearTolerance = 10;
/// What the parameter table's row holds, or the default when it has no such column.
int yearToleranceOf(const Record& paramet);
/// Sets `mAnoTol`, and with it the window of two-digit years, from that row.
void loadYearWindow(Workstation& ws, const Record& paramet);
/// Copies the printers' control texts and `mEnter` from that row.
void loadPrinterControls(Workstation& ws, const Record& paramet);
/// Lists the installed printers, and warns when there is none.
void loadPrinters(Workstation& ws);

/// Reads the two currencies in use, and builds the masks of all from the cursor `Moeda`, which stays open.
/// The front store leaves out the row of no object, and has no place for the second currency.
void loadCurrencyMasks(Workstation& ws, StartUp startUp);
/// Sets `gnquantcaracfilial`.
void loadBranchCodeWidth(Workstation& ws);
/// Sets `cponto`, which becomes the decimal mark of the run when it is a point or a comma.
void loadDecimalMark(Workstation& ws);
/// Looks for the optional tables. The front store asks only for SEMENTE and DOCUMENTO_AUX.
void probeSchema(Workstation& ws, StartUp startUp);

} // namespace korvel
