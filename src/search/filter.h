#pragma once

// A report describes its filter as a list of rows, opens the filter dialog over it (search/ui/filter_dialog.h), and
// reads back what the user chose:
//
//     Filter filter;
//     filter.rows = {{.pCampo = "FILIAL", .pNomCampo = "Filial", .pOper = "=", .pValor = blanks(2), .pPictur = "'99'",
//                     .RotValid = "vFiltFilNObr", .pTrata = "S"},
//                    {.pCampo = "DATA", .pNomCampo = "Data Inicial", .pOper = ">=", .pValor = Date{}, .pTrata = "D"}};
//     if (fFiltro(ws, filter, {.parq1 = "NFSAIDACAD", .pqtcam1 = 2, .pfiltra1 = true}))
//         print(ws.areas["NFSAIDA"]);

#include "datalayer/workstation.h"
#include "platform/sql/statement.h"

#include <map>

namespace korvel {

/// The most rows that a filter holds.
inline constexpr int filterRowLimit = 15;

/// One row of the dialog: a caption, an operator and a value box.
struct FilterRow {
    QString pCampo;        ///< the column before the operator; its lower-case form names the row's lookup
    QString pNomCampo;     ///< the caption; when there is no column, its first word names the lookup
    QString pOper;         ///< "=", ">", ">=", "<", "<=", "<>" or "$"; " LIKE " after "$" was confirmed
    bool pMudaOper = true; ///< the user may change the operator
    Value pValor;          ///< its type decides the kind of box: text, number or date
    QString pPictur;       ///< the input mask, as a quoted expression: "'99999'"
    QString RotValid;      ///< the row's check: blank, a validator's name, or a whole expression
    QString pTrata;        ///< how the row makes its condition (see conditions.h)
    QString pAbrir;        ///< "9": `RotValid` is a whole expression
    QString pCampoAux;     ///< for kind "%": the column that the percentage of `pCampo` is compared with
};

/// Names of the report's own variables compare without case.
struct NoCase {
    bool operator()(const QString& left, const QString& right) const
    {
        return left.compare(right, Qt::CaseInsensitive) < 0;
    }
};

/// A report's filter, from the call of the dialog to the end of the report.
struct Filter {
    std::vector<FilterRow> rows;
    /// Variables of the report that the rows' checks and lookups read or set: `MFilObrig`, `mListaFil`, `gcCodTran`,
    /// `pnOIDFilial`, `japesqfor`... A check may read one that the report does not keep; it then reads as absent.
    std::map<QString, Value, NoCase> variables;

    /// The conditions that confirming built: `filtro` of the one table, or of the second one, whose rows follow
    /// those of the first, which go to `filtro1`. Values stand in quotes, a single quote doubled.
    QString filtro;
    QString filtro1;

    /// The currency of the currency row (the dialog makes it).
    std::optional<Oid> noidmoeda;
    /// The row that last lost the focus, from 1; 0 at first.
    int nindice = 0;
    /// The criteria are still to be printed at the next head of a page (`EspFiltr`).
    bool mrepindfil = false;

    FilterRow& row(int number) { return rows.at(number - 1); }
    const FilterRow& row(int number) const { return rows.at(number - 1); }
    bool hasVariable(const QString& name) const { return variables.contains(name); }
    /// NULL when the report keeps no such variable.
    Value variable(const QString& name) const;
};

/// The width of branch codes, for rows that hold one.
int branchCodeWidth(const Workstation& ws);

/// Whether the row is about branches: its column begins with FILIAL or its caption holds it, in any case.
bool namesBranch(const FilterRow& row);
/// Whether its box holds a branch code: it names branches, its check is one of the branch checks, and its mask has
/// four characters.
bool isBranchCodeRow(const FilterRow& row);

/// The whole number that a text begins with, written out by its digits, however many there are: " 0012,5AB" gives
/// "12", "-7" gives "-7", and a text that begins with no digit gives "0".
QString leadingWholeNumber(QStringView text);

/// Fills a code with zeros on the left: a branch code, trimmed, to the width of branch codes; any other, read as a
/// whole number, to the length of what was typed. A code is never too long for it: 20 digits stay 20 digits.
QString zeroFilledCode(const Workstation& ws, bool isBranchCode, const QString& code);

} // namespace korvel
