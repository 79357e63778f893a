/*
 * Splits a script into tokens from start to end, then marks the GO lines that part its batches.
 * run() skips blanks and comments, notes where a token starts, and lets read() choose its kind by
 * the first character. The helpers share the position and the line number, and a newline must pass
 * through take() to be counted.
 */
#include "platform/embedded/syntax/tokenizer.h"

#include "platform/embedded/runtime/server_error.h"

namespace korvel::embedded {
namespace {

// Takes ASCII digits alone, where QChar::isDigit() would also take those of other scripts.
bool isDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '#' || c == '@' || c == '$';
}

class Tokenizer {
public:
    explicit Tokenizer(const QString& script) : script_{script} {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        do {
            skipBlanksAndComments();
            // Offset and line are noted before reading, so a text over several lines reports the
            // line it starts on. At the end of the script the kind stays End.
            Token token{.kind = Token::End, .text = {}, .key = {}, .offset = at_, .line = line_};
            if (at_ < script_.size())
                read(token);
            tokens.push_back(std::move(token));
        } while (tokens.back().kind != Token::End);
        markSeparators(tokens);
        return tokens;
    }

private:
    QChar peek(int ahead = 0) const { return at_ + ahead < script_.size() ? script_[at_ + ahead] : QChar{}; }
    bool sees(char first, char second) const { return peek() == first && peek(1) == second; }

    QChar take()
    {
        if (peek() == '\n')
            ++line_;
        return script_[at_++];
    }

    void takeWhile(auto accepts)
    {
        // The bound is tested first, since the null character that peek() gives past the end would
        // pass a test such as "not a newline".
        while (at_ < script_.size() && accepts(peek()))
            take();
    }

    void skipBlanksAndComments()
    {
        for (;;) {
            takeWhile([](QChar c) { return c.isSpace(); });
            if (sees('-', '-'))
                takeWhile([](QChar c) { return c != '\n'; });
            else if (sees('/', '*'))
                skipBlockComment();
            else
                return;
        }
    }

    void skipBlockComment()
    {
        int depth = 0;
        do {
            if (at_ >= script_.size())
                refuse(ServerError::Syntax, "Missing end comment mark '*/'.");
            if (sees('/', '*') || sees('*', '/'))
                depth += take() == '/' ? 1 : -1;
            take();
        } while (depth > 0);
    }

    void read(Token& token)
    {
        if (sees('N', '\''))
            take();
        const QChar first = peek();
        if (first == '\'' || first == '"' || first == '[') {
            token.kind = first == '\'' ? Token::Text : Token::QuotedName;
            token.text = quoted(first == '[' ? QChar{']'} : first);
            return;
        }
        // Digits are tested before names, because isNamePart() accepts them too.
        if (isDigit(first) || (first == '.' && isDigit(peek(1)))) {
            token.kind = Token::Number;
            skipNumber();
        } else if (isNamePart(first)) {
            token.kind = first == '@' ? Token::Variable : Token::Word;
            takeWhile(isNamePart);
        } else {
            token.kind = Token::Symbol;
            at_ += sees('<', '=') || sees('>', '=') || sees('<', '>') || sees('!', '=') ? 2 : 1;
        }
        token.text = script_.mid(token.offset, at_ - token.offset);
        if (token.kind != Token::Number)
            token.key = token.text.toLower().toStdString();
    }

    void skipNumber()
    {
        takeWhile(isDigit);
        if (peek() == '.') {
            take();
            takeWhile(isDigit);
        }
        // Otherwise 1e3 and 0x1F would silently read as a number and an alias.
        if (peek().toLower() == 'e' || peek().toLower() == 'x')
            unsupported("floating-point or binary constants");
    }

    QString quoted(QChar closing)
    {
        QString text{""};
        take();
        for (;;) {
            if (at_ >= script_.size() || peek().isNull())
                refuse(ServerError::Syntax, "Unclosed quotation mark after '" + text.left(40) + "'.");
            const QChar c = take();
            // A doubled closing mark stands for one: `'it''s'` gives it's, and `[a]]b]` gives a]b.
            if (c == closing && peek() != closing)
                return text;
            text += c == closing ? take() : c;
        }
    }

    // Runs after the reading, as it needs the token that follows. Changing the kind also keeps
    // seesName() from taking GO for the alias of a table on the line before.
    static void markSeparators(std::vector<Token>& tokens)
    {
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (tokens[i].key == "go" && (i == 0 || tokens[i - 1].line < tokens[i].line) &&
                (tokens[i + 1].kind == Token::End || tokens[i + 1].line > tokens[i].line))
                tokens[i].kind = Token::Go;
        }
    }

    const QString& script_;
    qsizetype at_ = 0;
    int line_ = 1;
};

} // namespace

std::vector<Token> tokenize(const QString& script)
{
    return Tokenizer{script}.run();
}

} // namespace korvel::embedded
