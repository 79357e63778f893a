#pragma once

#include <QString>

#include <vector>

namespace korvel::embedded {

struct Token {
    enum Kind { Word, QuotedName, Variable, Number, Text, Symbol, Go, End };

    Kind kind = End;
    /// Without the quotes of a text or of a name.
    QString text;
    /// What keywords and symbols are matched against: lower case, and empty for the other kinds.
    std::string key;
    qsizetype offset = 0;
    int line = 1;
};

/// The tokens of a script, without its comments and with an End after them. GO counts only alone on its line.
std::vector<Token> tokenize(const QString& script);

} // namespace korvel::embedded
