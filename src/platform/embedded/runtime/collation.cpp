/*
 * Texts are compared here by giving characters two weights: a rank that ignores case and accents,
 * and an upper-case form that ignores case only. `collate` orders by rank and falls back on the
 * upper-case form for ties, while `collationKey` and `LikePattern` use the upper-case form for
 * equality. Latin-1 weights come from a table computed at compile time, others from Qt.
 * `LikePattern` turns its pattern into elements once, and `matches` then walks UTF-8 text against
 * them without converting it.
 */
#include "platform/embedded/runtime/collation.h"

#include <algorithm>
#include <array>

namespace korvel::embedded {
namespace {

struct Weight {
    /// The place of the character without its accent.
    char32_t rank;
    char32_t upperCase;
};

constexpr char32_t latin1End = 0x100;

constexpr std::array<Weight, latin1End> latin1Weights = [] {
    // The letters from À to Þ without their accents; the dot is the multiplication sign.
    constexpr std::string_view plainLetters = "AAAAAAACEEEEIIIIDNOOOOO.OUUUUYZ";
    std::array<Weight, latin1End> weights{};
    for (char32_t c = 0; c < latin1End; ++c) {
        // In Latin-1 a lower-case letter lies 0x20 above its capital. The division sign is left
        // out because it would turn into the multiplication sign.
        const bool lowerCase = (c >= 'a' && c <= 'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
        const char32_t upper = lowerCase ? c - 0x20 : c;
        const char32_t plain = upper >= U'À' && upper <= U'Þ' ? char32_t(plainLetters[upper - U'À']) : upper;
        const bool alphanumeric = (plain >= '0' && plain <= '9') || (plain >= 'A' && plain <= 'Z');
        // Adding 0x100 puts digits and letters behind all Latin-1 signs. "e" and "é" share rank
        // 0x145, but their upper-case forms are 0x45 and 0xC9.
        weights[c] = {alphanumeric ? latin1End + plain : upper, upper};
    }
    return weights;
}();

Weight weightOf(char32_t c)
{
    if (c < latin1End)
        return latin1Weights[c];
    // Malformed UTF-8 can decode to a number beyond Unicode, which is kept as it is. The offset of
    // 0x200 ranks these characters after the Latin-1 ones.
    const char32_t upper = c <= QChar::LastValidCodePoint ? QChar::toUpper(c) : c;
    return {2 * latin1End + upper, upper};
}

bool continuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// Weighs the character at `at` and moves past it.
inline Weight takeCharacter(const char*& at, const char* end)
{
    // Needs at least one byte before `end`. The cast keeps bytes from 0x80 up from becoming
    // negative.
    char32_t c = static_cast<unsigned char>(*at++);
    if (c < 0x80)
        return latin1Weights[c];
    // Strips the length bits from the lead byte. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9, "é".
    // The loop below also stops at `end`, so a sequence cut short is not read past the text.
    c &= c >= 0xF0 ? 0x07 : c >= 0xE0 ? 0x0F : 0x1F;
    while (at != end && continuesCharacter(*at))
        c = c << 6 | (*at++ & 0x3F);
    return weightOf(c);
}

const char* endWithoutBlanks(std::string_view text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (end != begin && end[-1] == ' ')
        --end;
    return end;
}

} // namespace

int collate(std::string_view left, std::string_view right)
{
    const char* a = left.data();
    const char* b = right.data();
    const char* const aEnd = endWithoutBlanks(left);
    const char* const bEnd = endWithoutBlanks(right);
    int tieBreak = 0;
    while (a != aEnd && b != bEnd) {
        // A shortcut for equal ASCII. Equal lead bytes of longer sequences may begin different
        // characters, so these must be decoded whole.
        if (*a == *b && (*a & 0x80) == 0) {
            ++a;
            ++b;
            continue;
        }
        const Weight x = takeCharacter(a, aEnd);
        const Weight y = takeCharacter(b, bEnd);
        if (x.rank != y.rank)
            return x.rank < y.rank ? -1 : 1;
        // Only the first accent difference is remembered, and a later difference in rank overrides
        // it: "é" follows "e", yet "éa" precedes "eb".
        if (tieBreak == 0 && x.upperCase != y.upperCase)
            tieBreak = x.upperCase < y.upperCase ? -1 : 1;
    }
    // A text that continues after the other has ended comes later, whatever the accents said.
    return a != aEnd ? 1 : b != bEnd ? -1 : tieBreak;
}

QString collationKey(QStringView text)
{
    std::u32string key = text.toString().toStdU32String();
    while (!key.empty() && key.back() == ' ')
        key.pop_back();
    for (char32_t& c : key)
        c = weightOf(c).upperCase;
    return QString::fromStdU32String(key);
}

LikePattern::LikePattern(const QString& pattern, const QString& escape)
{
    const std::u32string text = pattern.toStdU32String();
    const std::u32string escapes = escape.toStdU32String();
    bool inPrefix = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape at the very end of the pattern has nothing to escape and stands for itself.
        // With escape "!", "50!%" is three plain characters and the prefix is "50%".
        const bool escaped = !escapes.empty() && text[i] == escapes.front() && i + 1 < text.size();
        const char32_t c = text[escaped ? ++i : i];
        if (escaped || (c != '%' && c != '_' && c != '[')) {
            elements_.push_back({Element::Character, weightOf(c).upperCase});
            // The prefix keeps the pattern's own case, unlike the elements, so its users have to
            // compare it without regard to case.
            if (inPrefix)
                prefix_ += QString::fromUcs4(&c, 1);
            continue;
        }
        inPrefix = false;
        if (c != '[') {
            elements_.push_back({c == '%' ? Element::AnyText : Element::AnyCharacter});
            continue;
        }
        // A class that is never closed matches nothing.
        const std::size_t close = text.find(']', i);
        elements_.push_back(characterClass(close == text.npos ? U"" : text.substr(i + 1, close - i - 1)));
        // Without the limit, `npos` would wrap to 0 on the next increment and the pattern would be
        // read again from the start.
        i = std::min(close, text.size());
    }
}

LikePattern::Element LikePattern::characterClass(std::u32string_view members)
{
    Element element{members.starts_with('^') ? Element::NoneOf : Element::OneOf};
    for (std::size_t i = element.kind == Element::NoneOf; i < members.size(); ++i) {
        const char32_t first = weightOf(members[i]).upperCase;
        // A hyphen forms a range only with a character after it: "a-f" is one range, while "a-"
        // lists two characters. A single character becomes a range from itself to itself.
        if (i + 2 < members.size() && members[i + 1] == '-')
            i += 2;
        element.ranges.emplace_back(first, weightOf(members[i]).upperCase);
    }
    return element;
}

bool LikePattern::Element::accepts(char32_t upperCase) const
{
    if (kind == Character || kind == AnyCharacter)
        return kind == AnyCharacter || upperCase == character;
    // Ordering by rank and then by upper-case form puts "é" inside [d-f] but outside [e].
    const auto place = [](char32_t c) { return std::pair{weightOf(c).rank, c}; };
    const bool listed = std::ranges::any_of(ranges, [&](const auto& range) {
        return place(range.first) <= place(upperCase) && place(upperCase) <= place(range.second);
    });
    return listed == (kind == OneOf);
}

bool LikePattern::matches(std::string_view text, int width) const
{
    struct Position {
        const char* at;
        /// The characters passed, padding included.
        int count;
        const Element* element;
    };
    const char* const end = text.data() + text.size();
    const char* const lastWordEnd = endWithoutBlanks(text);
    const Element* const patternEnd = elements_.data() + elements_.size();
    // Past the real text, blanks are supplied until `width` characters have been passed.
    const auto hasMore = [&](const Position& position) { return position.at != end || position.count < width; };
    const auto take = [&](Position& position) {
        ++position.count;
        return position.at != end ? takeCharacter(position.at, end).upperCase : U' ';
    };

    Position now{text.data(), 0, elements_.data()};
    // After a mismatch, the latest % swallows one more character.
    Position afterWildcard{};
    for (;;) {
        if (now.element == patternEnd) {
            // Trailing blanks may remain unmatched, and a final % takes whatever is left. The null
            // test matters for an empty pattern, whose end pointer may itself be null.
            if (now.at >= lastWordEnd || (afterWildcard.element && afterWildcard.element == patternEnd))
                return true;
        } else if (now.element->kind == Element::AnyText) {
            ++now.element;
            // Returning to the latest % is enough, because earlier ones have already matched as
            // little text as possible.
            afterWildcard = now;
            continue;
        } else if (hasMore(now) && now.element->accepts(take(now))) {
            ++now.element;
            continue;
        }
        if (!afterWildcard.element || !hasMore(afterWildcard))
            return false;
        // Each retry starts one character later, which guarantees an end. "%ab" on "aab" fails at
        // the first "a" and succeeds from the second.
        take(afterWildcard);
        now = afterWildcard;
    }
}

} // namespace korvel::embedded
