#pragma once

// The kinds of record that a filter row may choose several of. A report offers one with a row whose check is
// `ListaMultipla(value, "CLIENTE")`; "S" opens the multi-selection form for that kind, and what the user chose lands in
// the kind's result variable of the report, ready for an IN clause:
//
//     filter.variables = {{"JaPesqCli", false}, {"mListaCli", QString{}}};
//     ... "CODCLIE in (" + filter.variable("mListaCli").text() + ")"

#include "search/validators/record_checks.h"

namespace korvel {

/// The arguments after the connection that a kind passes to the form.
enum class KindExtras {
    None,
    Products,           ///< "all" allowed, the chart name, and the columns of the temporary table
    ManagementAccounts, ///< "all" refused, and the chart whose accounts are offered
};

/// One kind, and the form it opens.
struct SelectionKind {
    QString word;   ///< the second argument of the check begins with it, upper-cased
    QString guard;  ///< the report's flag: the form was opened already
    QString result; ///< the report's variable that receives the list
    QString table;  ///< searched by the form; empty for the exit-note dialog
    Database database = Database::BackOffice;
    QString cursor; ///< that receives the search, unless the report names another
    QString code;   ///< searched by the code box
    QString name;   ///< shown in the lists
    QString returned;
    bool isNumeric = false; ///< values come back bare, otherwise in quotes
    bool withDocument = false;
    QString caption;
    QString leftTitle;
    QString rightTitle;
    KindExtras extras = KindExtras::None;
};

/// In the order in which they are tried.
const std::vector<SelectionKind>& selectionKinds();

/// The first kind whose word begins the given one, upper-cased; null for none.
const SelectionKind* findSelectionKind(const QString& word);

/// The guard and result variables of a kind as a report gives them, which differ only for the destination branch.
struct KindVariables {
    QString guard;
    QString result;
};
KindVariables variablesOf(const SelectionKind& kind, const QString& word);

} // namespace korvel
