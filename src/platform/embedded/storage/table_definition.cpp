#include "platform/embedded/storage/table_definition.h"

#include "platform/embedded/runtime/server_error.h"

namespace korvel::embedded {
namespace {

bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// As SQLite's tokenizer sees them.
bool isWordCharacter(QChar c)
{
    return isLetter(c) || isDigit(c) || c == u'_' || c == u'$' || c.unicode() >= 0x80;
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

QStringView withoutSpaces(QStringView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

/// Reads a definition from its start to its end. A reading that fails may leave the reader anywhere, so that a failure
/// ends the reading.
class DefinitionReader {
public:
    explicit DefinitionReader(QStringView text) : text_{text} {}

    bool atEnd()
    {
        skipSpaces();
        return at_ == text_.size();
    }

    bool take(QChar expected)
    {
        skipSpaces();
        if (at_ == text_.size() || text_[at_] != expected)
            return false;
        ++at_;
        return true;
    }

    /// A keyword, whole, in any case.
    bool take(QLatin1StringView keyword)
    {
        skipSpaces();
        const QStringView rest = text_.sliced(at_);
        if (rest.isEmpty() || rest.front().toLower() != QChar{keyword.front()} ||
            !rest.startsWith(keyword, Qt::CaseInsensitive) ||
            (rest.size() > keyword.size() && isWordCharacter(rest[keyword.size()])))
            return false;
        at_ += keyword.size();
        return true;
    }

    /// A name in double quotes, as this server, and SQLite when it renames, write them.
    std::optional<QString> quotedName()
    {
        skipSpaces();
        if (at_ == text_.size() || text_[at_] != u'"')
            return {};
        return quoted();
    }

    /// A table's name, which may also be bare.
    bool skipName()
    {
        skipSpaces();
        if (at_ < text_.size() && text_[at_] == u'"')
            return quoted().has_value();
        const qsizetype start = at_;
        while (at_ < text_.size() && isWordCharacter(text_[at_]))
            ++at_;
        return at_ > start;
    }

    /// A type as this server writes it: a word, and its numbers in parentheses without spaces.
    std::optional<QString> type()
    {
        skipSpaces();
        const qsizetype start = at_;
        while (at_ < text_.size() && isLetter(text_[at_]))
            ++at_;
        if (at_ == start)
            return {};
        if (at_ < text_.size() && text_[at_] == u'(') {
            ++at_;
            while (at_ < text_.size() && (isDigit(text_[at_]) || text_[at_] == u','))
                ++at_;
            if (at_ == text_.size() || text_[at_] != u')')
                return {};
            ++at_;
        }
        return text_.sliced(start, at_ - start).toString();
    }

    /// A default value, as SQLite's schema gives its text: a constant, which may be signed, or an expression in
    /// parentheses, of which only the inside counts.
    std::optional<QString> defaultValue()
    {
        skipSpaces();
        if (at_ == text_.size())
            return {};
        const qsizetype start = at_;
        if (text_[at_] == u'(') {
            if (!skipBalanced())
                return {};
            return withoutSpaces(text_.sliced(start + 1, at_ - start - 2)).toString();
        }
        if (text_[at_] == u'-' || text_[at_] == u'+')
            ++at_;
        if (at_ < text_.size() && text_[at_] == u'\'') {
            if (!quoted())
                return {};
        } else if (at_ + 1 < text_.size() && text_[at_].toLower() == u'x' && text_[at_ + 1] == u'\'') {
            ++at_;
            if (!quoted())
                return {};
        } else {
            while (at_ < text_.size() && (isWordCharacter(text_[at_]) || text_[at_] == u'.'))
                ++at_;
        }
        return at_ == start ? std::nullopt : std::optional{text_.sliced(start, at_ - start).toString()};
    }

private:
    void skipSpaces()
    {
        while (at_ < text_.size() && isSpace(text_[at_]))
            ++at_;
    }

    /// What lies between two quotes, where a doubled quote stands for one.
    std::optional<QString> quoted()
    {
        const QChar quote = text_[at_++];
        QString inside;
        while (true) {
            const qsizetype end = text_.indexOf(quote, at_);
            if (end < 0)
                return {};
            inside += text_.sliced(at_, end - at_);
            at_ = end + 1;
            if (at_ == text_.size() || text_[at_] != quote)
                return inside;
            inside += quote;
            ++at_;
        }
    }

    /// An expression in parentheses. One with a comment, or with a name in brackets or backquotes, is not this
    /// server's, and is left to SQLite.
    bool skipBalanced()
    {
        int depth = 0;
        while (at_ < text_.size()) {
            const QChar c = text_[at_];
            if (c == u'\'' || c == u'"') {
                if (!quoted())
                    return false;
                continue;
            }
            const QStringView rest = text_.sliced(at_);
            if (c == u'[' || c == u'`' || rest.startsWith(u"--") || rest.startsWith(u"/*"))
                return false;
            ++at_;
            if (c == u'(')
                ++depth;
            else if (c == u')' && --depth == 0)
                return true;
        }
        return false;
    }

    QStringView text_;
    qsizetype at_ = 0;
};

std::optional<TableColumn> column(DefinitionReader& reader)
{
    TableColumn column;
    const std::optional<QString> name = reader.quotedName();
    const std::optional<QString> type = reader.type();
    if (!name || !type)
        return {};
    column.name = *name;
    try {
        column.type = SqlType::fromName(*type);
    } catch (const ServerError&) {
        return {};
    }
    reader.take(QLatin1StringView{"collate tsql"});
    if (reader.take(QLatin1StringView{"not"})) {
        if (!reader.take(QLatin1StringView{"null"}))
            return {};
        column.nullable = false;
    }
    if (reader.take(QLatin1StringView{"primary"})) {
        if (!reader.take(QLatin1StringView{"key"}) || !reader.take(QLatin1StringView{"autoincrement"}))
            return {};
        column.isIdentity = true;
    }
    column.defaultValue = "null";
    if (reader.take(QLatin1StringView{"default"})) {
        const std::optional<QString> value = reader.defaultValue();
        if (!value)
            return {};
        column.defaultValue = *value;
    }
    return column;
}

} // namespace

std::optional<std::vector<TableColumn>> columnsOfDefinition(QStringView createTable)
{
    DefinitionReader reader{createTable};
    if (!reader.take(QLatin1StringView{"create"}) || !reader.take(QLatin1StringView{"table"}) || !reader.skipName() ||
        !reader.take(u'('))
        return {};
    std::vector<TableColumn> columns;
    do {
        std::optional<TableColumn> next = column(reader);
        if (!next)
            return {};
        columns.push_back(std::move(*next));
    } while (reader.take(u','));
    if (!reader.take(u')') || !reader.atEnd())
        return {};
    return columns;
}

} // namespace korvel::embedded
