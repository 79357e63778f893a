/*
 * Declares the parser that turns the text of a script into a tree of ast values. parse() is the
 * way in: it makes a Parser, which tokenizes the whole text first and then reads forward, with
 * functions calling one another from statements down to names. They share the position, the
 * nesting depth and the script being built. Tokens are inspected with peek() and sees() and
 * consumed through take().
 */
#pragma once

#include "platform/embedded/syntax/ast.h"
#include "platform/embedded/syntax/tokenizer.h"

#include <string_view>

namespace korvel::embedded {

/// A recursive-descent parser, with one source file for each level of the grammar. It throws ServerError.
class Parser {
public:
    static ast::Script parse(const QString& text);

private:
    /// Counts the depth of the tree, so that no statement can exhaust the stack of those who walk it.
    class Nesting {
    public:
        // If deepen() throws, the destructor of this object does not run, but the Nestings around
        // it still restore their own depths.
        explicit Nesting(Parser& parser) : parser_{parser}, depth_{parser.depth_} { deepen(); }
        Nesting(const Nesting&) = delete;
        // Restores the saved depth instead of subtracting one, so several calls of deepen() on the
        // same Nesting are undone together.
        ~Nesting() { parser_.depth_ = depth_; }
        void deepen();

    private:
        Parser& parser_;
        int depth_;
    };

    // Keeps a reference to the text, which must outlive the parser.
    explicit Parser(const QString& text) : text_{text}, tokens_{tokenize(text)} {}

    // parser.cpp: tokens and names
    const Token& peek(std::size_t ahead = 0) const { return tokens_[std::min(at_ + ahead, tokens_.size() - 1)]; }
    const Token& take();
    // Texts, numbers and quoted names have an empty key, so `'select'` and `[select]` do not match
    // the keyword.
    bool sees(std::string_view key, std::size_t ahead = 0) const { return peek(ahead).key == key; }
    bool accept(std::string_view key);
    bool acceptAny(std::initializer_list<std::string_view> keys);
    void expect(std::string_view key);
    [[noreturn]] void syntaxError() const;
    bool seesName() const;
    bool atBatchEnd() const { return peek().kind == Token::Go || peek().kind == Token::End; }
    QString name();
    QStringList nameList();
    ast::ObjectName objectName();
    int integer();
    SqlType type(int defaultLength = 1);
    int variable();
    int declareVariable();

    // parse_expressions.cpp, from the loosest binding to the tightest
    ast::Expression expression();
    ast::Expression conjunction();
    ast::Expression chain(ast::Expression::Kind kind, std::string_view word, ast::Expression (Parser::*operand)());
    ast::Expression negation();
    ast::Expression predicate();
    ast::Expression membership(ast::Expression subject);
    ast::Expression sum();
    ast::Expression product();
    ast::Expression signedTerm();
    ast::Expression term();
    ast::Expression caseExpression();
    ast::Expression call();
    ast::Expression columnOrStar();
    std::vector<ast::Expression> expressionList();

    // parse_queries.cpp
    ast::Query query();
    ast::QueryPtr subquery();
    ast::Select select();
    std::optional<ast::Expression> top();
    ast::SelectItem selectItem();
    std::vector<ast::Source> from();
    std::optional<ast::Source::Join> join();
    ast::Source source();
    void skipTableHints();
    std::optional<ast::Expression> clause(std::string_view keyword);
    ast::NamedQuery namedQuery();

    // parse_statements.cpp
    void statementsUntilBatchEnd();
    ast::Statement statement();
    // Takes its return type from the field it fills, so the two cannot drift apart.
    decltype(ast::Statement::action) action();
    ast::Insert insert();
    ast::Change update();
    ast::Change deletion();
    ast::Block declare();
    ast::Query assignment(int variable);
    ast::SetOption setOption();
    ast::Execute execute(bool odbcCall);
    ast::Block conditional();
    ast::Block block();

    // parse_definitions.cpp
    decltype(ast::Statement::action) create();
    decltype(ast::Statement::action) alterTable();
    void tableElements(ast::DefineTable& table);
    void columnDefinition(ast::DefineTable& table);
    std::optional<ast::Index> key();
    QStringList indexColumns();
    ast::DefineTable createIndex();
    ast::CreateModule createModule();
    void routine(ast::CreateModule& module);
    ast::Drop drop();
    ast::ObjectKind objectKind();

    const QString& text_;
    // Holds at least the End token, even for an empty script; peek() relies on this when it limits
    // its index to size() - 1.
    std::vector<Token> tokens_;
    // May run past the last token, since take() does not check; peek() limits it.
    std::size_t at_ = 0;
    int depth_ = 0;
    ast::Script script_;
    /// The variables before this one belong to earlier batches of the script.
    std::size_t firstVariable_ = 0;
    // While this is set, action() refuses CREATE, ALTER and DROP.
    bool inRoutine_ = false;
};

} // namespace korvel::embedded
