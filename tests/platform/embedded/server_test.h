#pragma once

#include "platform/embedded/embedded.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvel {

/// Two small databases, SHOP and OFFICE, with a connection to each.
class ServerTest : public testing::Test {
protected:
    /// A statement and its rows, as `rows` writes them.
    struct Case {
        Statement statement;
        const char* expected;
    };

    void SetUp() override;

    EmbeddedOptions options(const QString& home) const;
    Handle connect(const QString& home) const;

    /// Runs a statement that must succeed, on SHOP unless told otherwise.
    SqlResult run(const Statement& statement, const Handle& handle = {});
    /// The result as "1|Arroz; 2|NULL", without padding; or the message of a failure.
    std::string rows(const Statement& statement, const Handle& handle = {});
    /// The native number of the failure; 0 for success.
    int refusal(const Statement& statement, const Handle& handle = {});
    /// Runs the cases in order.
    void expectRows(std::initializer_list<Case> cases);

    QTemporaryDir folder;
    Handle shop;
    Handle office;
};

} // namespace korvel
