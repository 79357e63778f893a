/*
 * Simplifies text letter by letter, swapping accented letters for plain ones or dropping
 * punctuation from a column name.
 */
#include "stock/products/plain_text.h"

namespace korvel {

QString TiraAcento(const QString& text)
{
    // The strings pair up by position, so a letter added to one needs its plain form at the same
    // place in the other.
    static constexpr QStringView accented = u"ÁÉÍÓÚáéíóúÀÈÌÒÙàèìòùÂÊÎÔÛâêîôûÄËÏÖÜäëïöüÃÕãõÇçÑñº";
    static constexpr QStringView plain = u"AEIOUaeiouAEIOUaeiouAEIOUaeiouAEIOUaeiouAOaoCcNno";
    static_assert(accented.size() == plain.size());

    QString result = text;
    for (QChar& letter : result)
        if (const qsizetype place = accented.indexOf(letter); place >= 0)
            letter = plain[place];
    return result;
}

QString ObterNomeColuna(const QString& name, const QString& pair)
{
    QString punctuation = R"('!@#$%¨&*()-+=[{}]´^~?/:;.><,|\)";
    QString result = name.trimmed();
    if (!pair.isEmpty()) {
        // A pair of the same mark twice, such as "--", thus keeps that mark in the name.
        punctuation.remove(pair.front());
        result.replace(pair.front(), pair.mid(1, 1));
    }
    return result.removeIf([&](QChar character) { return punctuation.contains(character); }).trimmed();
}

} // namespace korvel
