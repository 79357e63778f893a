/*
 * Derives the ICMS situation code of an item from its base percentage, its substitution data and
 * the usage letter of its legal message. codtri serves exits and codtrientr entries; both get the
 * letter from messageUsage and share situationOffFullBase for any base other than 100, so a change
 * there affects both. Exits under the older scheme take a separate path through olderSituation,
 * which reads no legal message.
 */
#include "fiscal/rules/tax_situation.h"

#include "fiscal/rules/legal_messages.h"

namespace korvel {
namespace {

// The order matters: olderSituation uses these values as column numbers of its table.
enum class Base { Full, Reduced, None, OutOfRange };

Base baseOf(Decimal percent)
{
    if (percent < 0 || percent > 100)
        return Base::OutOfRange;
    if (percent == 100)
        return Base::Full;
    return percent.isZero() ? Base::None : Base::Reduced;
}

QString situationOfUsage(const QString& usage)
{
    static constexpr std::pair<const char*, const char*> situations[]{
        {"I", "40"}, // exempt
        {"N", "41"}, // not taxed
        {"P", "50"}, // suspended
        {"D", "51"}, // deferred
        {"A", "60"}, // charged before, by substitution
        {"O", "90"}, // other
    };
    for (const auto& [letter, situation] : situations)
        if (usage == letter)
            return situation;
    // Any other letter, "S" and an empty usage included, ends here.
    return "00";
}

/// Exits and entries differ only at the full base.
QString situationOffFullBase(Base base, bool substitution, const QString& usage)
{
    // Substitution and a reduced base outrank the legal message, whose letter counts only for a
    // zero base without substitution or a percentage out of range.
    if (base == Base::Reduced)
        return substitution ? "70" : "20";
    if (base == Base::None && substitution)
        return "30";
    return situationOfUsage(usage);
}

QString olderSituation(const ExitItemTax& item)
{
    static constexpr const char* byIpiAndBase[3][4]{
        {"010", "020", "030", "000"}, // the company does not assess IPI
        {"040", "050", "060", "000"}, // the item bears it
        {"070", "080", "090", "000"}, // the item does not
    };
    // With IPI assessed, an item at 5 percent takes row 1; a base of 60 percent is Reduced, column
    // 1, so the code is "050".
    const int ipi = !item.mapuraipi ? 0 : item.mpercipi > 0 ? 1 : 2;
    return byIpiAndBase[ipi][static_cast<int>(baseOf(item.mbaseicms))];
}

} // namespace

QString codtri(Workstation& ws, const ExitItemTax& item)
{
    if (!item.mnovalegis)
        return olderSituation(item);

    const QString usage = messageUsage(ws, item.mcm);
    const bool substitution = item.substtrib || item.substitution.applies();
    if (const Base base = baseOf(item.mbaseicms); base != Base::Full)
        return situationOffFullBase(base, substitution, usage);
    if (substitution)
        return "10";
    // At the full base only "D" and "A" change the code, to "51" and "60"; a message with usage
    // "I" still gives "00".
    return usage == "D" || usage == "A" ? situationOfUsage(usage) : "00";
}

QString codtrientr(Workstation& ws, const EntryItemTax& item)
{
    const QString usage = messageUsage(ws, item.mcm);
    const bool saleReturn = item.TipoEntra == saleReturnEntry;
    // These two tests come before the base is looked at, so an item with a substitution value gets
    // "10" even when its base is reduced.
    if ((saleReturn && usage == "S") || !item.mvalsubst.isZero())
        return "10";
    if (!item.mpercsubs.isZero())
        return "60";

    const bool substitution = item.msubsttrib || (saleReturn && item.substitution.applies());
    if (const Base base = baseOf(item.mbasicms); base != Base::Full)
        return situationOffFullBase(base, substitution, usage);
    return substitution ? "60" : "00";
}

QString originDigit(const QString& origem)
{
    if (origem == "I")
        return "1";
    // Any other ORIGEM, an empty one included, counts as national.
    return origem == "H" || origem == "G" ? "2" : "0";
}

} // namespace korvel
