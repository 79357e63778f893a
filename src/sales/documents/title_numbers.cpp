#include "sales/documents/title_numbers.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int digitsWidth = 6;
constexpr int stemWidth = 9;
constexpr int numberWidth = 11;

QString letterSuffix(int rank)
{
    return QString{'-'} + QChar{u'A' + rank - 1};
}

QString stemOf(const QString& base)
{
    const qsizetype dash = base.indexOf('-');
    return base.left(dash < 0 ? stemWidth : dash).trimmed();
}

bool isDuplicateOnTerm(const Record& payment)
{
    return payment.integer("TIPODOC") == oid_tipo_dup && payment.is("TIPOPAR", "2");
}

QString claimDuplicateNumber(Workstation& ws, const QString& branchCode, Oid branch)
{
    // The counter may be stored nowhere, so the search never goes back to a number that was refused.
    for (std::int64_t number = 0;;) {
        const Oid entry = fObterNovoOID(ws);
        number = std::max(number, leadingInteger(readCounter(ws, "NUMATUALDP", branch))) + 1;
        const QString digits = StrZero(QString::number(number), digitsWidth);
        advanceCounter(ws, digits, "NUMATUALDP", branch);
        if (fAlterarChaveUnica(ws, entry, KeyKind::NumDup, branchCode + digits))
            return digits;
    }
}

} // namespace

QString fObterNovoNumDup(Workstation& ws, const QString& branchCode)
{
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    const KeepRow keep{filiais};
    if (!filiais.locate("FILIAL", branchCode)) {
        aviso(ws, "Não foi possível gerar a duplicata. Parametros da filial " + branchCode + " não localizados.");
        return {};
    }
    try {
        return claimDuplicateNumber(ws, branchCode, filiais.integer("OID"));
    } catch (const RuntimeError&) {
        // It has been reported, and a title without its digits is better than a debt that is not recorded.
        return {};
    }
}

QString instalmentSuffix(const BranchContext& branch, int rank)
{
    return sameText(branch.mDesdobDup, "N") ? "-" + QString::number(rank) : letterSuffix(rank);
}

QString ownNumberOr(const Record& payment, const QString& invoiceNumber)
{
    return payment["NUMDOC"].isEmpty() ? invoiceNumber : payment.text("NUMDOC");
}

TitleNumbers::TitleNumbers(Workstation& ws, const Cursor& payments, Basis basis)
    : ws_{ws}, basis_{std::move(basis)}, hasSeveralPayments_{payments.visibleCount() > 1},
      hasSeveralDuplicates_{std::ranges::count_if(payments, isDuplicateOnTerm) > 1}
{
}

QString TitleNumbers::ofTitle(const Record& payment, bool isDuplicateKind)
{
    if (isDuplicateKind || needsNumber(payment))
        return nextNumber(payment);
    return basis_.advanceInstalments ? advanceNumber() : ownNumberOr(payment, basis_.invoiceNumber);
}

QString TitleNumbers::ofPayable(const Record& payment, Oid document)
{
    const bool isAdvanceInstalment = basis_.advanceInstalments > 1 && payment["NUMDOC"].isEmpty();
    QString number = lastMade_;
    if (document == oid_tipo_dup || needsNumber(payment) || isAdvanceInstalment)
        number = nextNumber(payment);
    else if (basis_.advanceInstalments)
        number = QString::number(basis_.order);

    if (!isBlank(number))
        basis_.invoiceNumber = number;
    return basis_.invoiceNumber;
}

bool TitleNumbers::needsNumber(const Record& payment) const
{
    return hasSeveralPayments_ && payment["NUMDOC"].isEmpty();
}

QString TitleNumbers::nextNumber(const Record& payment)
{
    ++rank_;
    if (!base_) {
        base_ = newBase();
        lastMade_ = *base_;
    }
    if (hasSeveralDuplicates_ || needsNumber(payment))
        lastMade_ = stemOf(*base_) + instalmentSuffix(ws_.branch, rank_);
    lastMade_ = lastMade_.leftJustified(numberWidth);
    return lastMade_;
}

QString TitleNumbers::newBase()
{
    QString digits;
    if (basis_.advanceInstalments)
        digits = QString::number(basis_.order);
    else if (sameText(ws_.branch.mDuplINF, "S"))
        digits = padRight(basis_.invoiceNumber, digitsWidth);
    else
        digits = fObterNovoNumDup(ws_, basis_.branchCode);
    return sameText(ws_.branch.mCodFilDup, "S") ? basis_.branchCode + "/" + digits : digits;
}

QString TitleNumbers::advanceNumber()
{
    ++rank_;
    const QString order = QString::number(basis_.order);
    return basis_.advanceInstalments > 1 ? basis_.branchCode + "/" + order + letterSuffix(rank_) : order;
}

} // namespace korvel
