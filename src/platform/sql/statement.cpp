#include "platform/sql/statement.h"

#include "platform/system/runtime_error.h"

namespace korvel {

namespace {

/// The position after the literal, quoted name or comment that starts at the position, else after its character.
/// A doubled quote reads as the end of one literal and the start of the next, which comes to the same.
qsizetype skipToken(QStringView text, qsizetype position)
{
    static constexpr std::pair<QStringView, QStringView> enclosures[]{
        {u"'", u"'"}, {u"\"", u"\""}, {u"[", u"]"}, {u"--", u"\n"}, {u"/*", u"*/"}};
    for (const auto& [opening, closing] : enclosures) {
        if (text[position] == opening.front() && text.mid(position).startsWith(opening)) {
            const qsizetype end = text.indexOf(closing, position + opening.size());
            return end < 0 ? text.size() : end + closing.size();
        }
    }
    return position + 1;
}

/// Where the `?` with that many before it stands, or -1.
qsizetype findPlaceholder(QStringView text, std::size_t before)
{
    for (qsizetype position = 0; position < text.size(); position = skipToken(text, position)) {
        if (text[position] == u'?' && before-- == 0)
            return position;
    }
    return -1;
}

} // namespace

Statement& Statement::operator+=(const Statement& more)
{
    const Statement added = more; // it may be this very statement
    for (const int output : added.outputs_)
        outputs_.push_back(static_cast<int>(values_.size()) + output);
    values_.insert(values_.end(), added.values_.begin(), added.values_.end());
    text_ += added.text_;
    return *this;
}

void Statement::bind(Value value)
{
    const bool isDate = value.type() == Value::Type::Date || value.type() == Value::Type::DateTime;
    values_.push_back(isDate && value.isEmpty() ? Value{} : std::move(value));
}

void Statement::bind(const ValueList& list)
{
    const qsizetype position = findPlaceholder(text_, values_.size());
    if (position < 0)
        throw RuntimeError{ErrorCode::InvalidArgument, "Lista de valores sem lugar no comando: " + text_};
    if (list.values.empty())
        return bind(Value{});
    text_.insert(position + 1, QString{", ?"}.repeated(std::ssize(list.values) - 1));
    for (const Value& value : list.values)
        bind(value);
}

void Statement::bind(const Output& output)
{
    outputs_.push_back(static_cast<int>(values_.size()));
    values_.push_back(output.start);
}

Statement Statement::withText(QString text) const
{
    Statement other = *this;
    other.text_ = std::move(text);
    return other;
}

Statement Statement::withValues(const std::function<Value(const Value&)>& change) const
{
    Statement other = *this;
    std::ranges::transform(values_, other.values_.begin(), change);
    return other;
}

QString escapeLike(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (QStringView{u"\\%_["}.contains(character))
            escaped += '\\';
        escaped += character;
    }
    return escaped;
}

Statement likeStart(const QString& expression, const QString& start)
{
    return {expression + " like ? escape '\\'", escapeLike(start) + '%'};
}

} // namespace korvel
