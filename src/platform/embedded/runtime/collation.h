#pragma once

// How texts compare: without regard to case or to trailing blanks, but with regard to accents. Texts are UTF-8.

#include <QString>

#include <string_view>
#include <vector>

namespace korvel::embedded {

/// Dictionary order: signs, digits, then letters, with accents only breaking ties. Negative when left comes first.
/// Stored indexes depend on this order, so it must never change.
int collate(std::string_view left, std::string_view right);
/// The same for all the texts that `collate` finds equal to this one, and for no other.
QString collationKey(QStringView text);

class LikePattern {
public:
    /// An empty `escape` means none.
    LikePattern(const QString& pattern, const QString& escape);

    /// The text counts as padded to `width`.
    bool matches(std::string_view text, int width) const;
    /// What every match begins with.
    const QString& prefix() const { return prefix_; }

private:
    struct Element {
        enum Kind { Character, AnyCharacter, AnyText, OneOf, NoneOf };

        bool accepts(char32_t upperCase) const;

        Kind kind = Character;
        char32_t character = 0;
        std::vector<std::pair<char32_t, char32_t>> ranges = {};
    };

    static Element characterClass(std::u32string_view members);

    std::vector<Element> elements_;
    QString prefix_{""};
};

} // namespace korvel::embedded
