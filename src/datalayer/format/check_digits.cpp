#include "datalayer/format/check_digits.h"

#include "datalayer/messages.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

/// Anything but a digit counts as 0, and so does a missing one.
int digitAt(const QString& text, qsizetype position)
{
    return position < text.size() && text[position].isDigit() ? text[position].digitValue() : 0;
}

/// The first digits, weighted from the right by 2, 3, 4... and by 2 again after the heaviest weight, modulo 11.
int weightedRemainder(const QString& text, qsizetype length, qsizetype heaviest)
{
    qsizetype sum = 0;
    for (qsizetype position = 0; position < length; ++position)
        sum += digitAt(text, position) * (2 + (length - 1 - position) % (heaviest - 1));
    return static_cast<int>(sum % 11);
}

bool isCnpj(const QString& personType)
{
    return personType.startsWith('J');
}

} // namespace

bool isValidCgcCpf(const QString& number, const QString& personType)
{
    const QString digits = QString{number}.remove('.').remove('-').remove('/');
    const int baseLength = isCnpj(personType) ? 12 : 9;
    const auto isRightAt = [&](int position) {
        const int remainder = weightedRemainder(digits, position, isCnpj(personType) ? 9 : 11);
        return digitAt(digits, position) == (remainder < 2 ? 0 : 11 - remainder);
    };
    return isRightAt(baseLength) && isRightAt(baseLength + 1);
}

bool vCgcCpf(Workstation& ws, const QString& number, const QString& personType)
{
    if (isValidCgcCpf(number, personType))
        return true;
    aviso(ws, isCnpj(personType) ? "C.N.P.J. Incorreto!" : "C.P.F. Incorreto!");
    return false;
}

QString Dig(const QString& code)
{
    const qsizetype length = trimRight(code).size();
    return QString::number((11 - weightedRemainder(code, length, length + 1)) % 10);
}

} // namespace korvel
