/*
 * Answers questions about a filter's rows and variables: whether a row concerns branches, whether
 * its box holds a branch code, and how a typed code is filled with zeros. The zero-filling treats
 * branch codes apart from others, so its caller first classifies the row.
 */
#include "search/filter.h"

#include "datalayer/format/formatting.h"
#include "platform/value/text.h"

#include <QRegularExpression>

namespace korvel {

Value Filter::variable(const QString& name) const
{
    // Uses find because operator[] would insert the missing name, after which hasVariable would
    // report it as kept.
    const auto found = variables.find(name);
    return found == variables.end() ? Value{} : found->second;
}

int branchCodeWidth(const Workstation& ws)
{
    return ws.company.gnquantcaracfilial > 0 ? ws.company.gnquantcaracfilial : 2;
}

bool namesBranch(const FilterRow& row)
{
    return row.pCampo.startsWith("FILIAL", Qt::CaseInsensitive) ||
           row.pNomCampo.contains("FILIAL", Qt::CaseInsensitive);
}

bool isBranchCodeRow(const FilterRow& row)
{
    static const QStringList branchChecks{"VFILTFIL", "VFILTNOB", "VFILTOBR", "VFIL1", "VFIL2"};
    const bool checksBranch = std::ranges::any_of(branchChecks,
                                                  [&row](const QString& check) {
                                                      return row.RotValid.startsWith(check, Qt::CaseInsensitive);
                                                  }) ||
                              row.RotValid.contains("VERFILIALAUTORIZADA", Qt::CaseInsensitive);
    // The mask's own quotes count: '99' has four characters, two of them digits.
    return namesBranch(row) && checksBranch && row.pPictur.size() == 4;
}

QString leadingWholeNumber(QStringView text)
{
    text = text.trimmed();
    const bool isNegative = text.startsWith(u'-');
    if (isNegative || text.startsWith(u'+'))
        text = text.mid(1);
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    QString number = text.left(digits).toString();
    // The digits stay text, so a long code cannot overflow an integer. "-000" loses its zeros and
    // gives "0" without a sign.
    number.remove(QRegularExpression{"^0+"});
    if (number.isEmpty())
        return "0";
    return isNegative ? '-' + number : number;
}

QString zeroFilledCode(const Workstation& ws, bool isBranchCode, const QString& code)
{
    if (isBranchCode)
        return StrZero(code.trimmed(), branchCodeWidth(ws));
    // "0012" is read as "12" and filled back to its typed length, 4.
    return StrZero(leadingWholeNumber(code), static_cast<int>(code.size()));
}

} // namespace korvel
