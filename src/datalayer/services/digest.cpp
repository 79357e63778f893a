/*
 * Turns each Windows-1252 byte into a letter that depends on the byte, the number of bytes after
 * it and the sum of them all, then appends a letter for the sum of the values.
 */
#include "datalayer/services/digest.h"

#include "platform/value/text.h"

namespace korvel {

QString fExecutarCriptografia(const QString& text, DigestKind kind)
{
    constexpr int multiplier = 5;
    constexpr int offset = 11;
    const auto letterOf = [](std::int64_t value) { return QChar{static_cast<int>('A' + value % 26)}; };

    const QByteArray bytes = toWindows1252(text);
    std::int64_t total = 0;
    // Unsigned, because accented letters have codes above 127 and would be negative in a signed
    // char.
    for (const unsigned char code : bytes)
        total += code;

    QString digest;
    std::int64_t sum = 0;
    qsizetype following = bytes.size();
    for (const unsigned char code : bytes) {
        // For "A" with factor 7, (5 * 65 + 0 + 65 + 11) * 7 = 2807, and 2807 % 26 = 25 gives Z;
        // the sum is the same, so the digest is "ZZ".
        const std::int64_t value = (multiplier * code + --following + total + offset) * static_cast<int>(kind);
        digest += letterOf(value);
        sum += value;
    }
    return digest + letterOf(sum);
}

} // namespace korvel
