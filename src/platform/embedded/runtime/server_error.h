#pragma once

#include <QString>

namespace korvel::embedded {

/// Why a statement is refused, under the number that SQL Server gives to the same refusal.
/// Thrown inside the server; the connection turns it into an error record.
struct ServerError {
    enum Number {
        Syntax = 102,
        NestedTooDeeply = 191,
        OrderNotSelected = 145,
        MisplacedAggregate = 147,
        OneColumnExpected = 116,
        UndeclaredVariable = 137,
        ConstantGroup = 164,
        ArgumentCount = 174,
        UnknownFunction = 195,
        UnevenUnion = 205,
        TypeClash = 206,
        UnknownColumn = 207,
        UnknownObject = 208,
        AmbiguousColumn = 209,
        ValueCount = 213,
        RecursionTypes = 240,
        BadDate = 241,
        BadNumber = 245,
        ColumnAssignedTwice = 264,
        SeveralRows = 512,
        NullRefused = 515,
        RecursionExhausted = 530,
        BadLength = 537,
        ExplicitIdentity = 544,
        Corrupt = 824,
        UnknownDatabase = 911,
        RepeatedAlias = 1013,
        OrderWithoutTop = 1033,
        LockTimeout = 1222,
        DuplicateKey = 2627,
        RepeatedColumn = 2705,
        ObjectExists = 2714,
        UnknownType = 2715,
        UnknownProcedure = 2812,
        NothingToDrop = 3701,
        NoTransaction = 3902,
        CannotOpen = 4060,
        UnknownQualifier = 4104,
        ConditionExpected = 4145,
        NotUpdatable = 4405,
        ParameterCount = 8003,
        Overflow = 8115,
        BadOperand = 8117,
        UngroupedColumn = 8120,
        DivisionByZero = 8134,
        TextTooLong = 8152,
        UnnamedColumn = 8155,
        /// Valid on SQL Server, perhaps, but beyond this server.
        Unsupported = 40517,
        Other = 50000,
    };

    Number number = Other;
    QString message;
};

[[noreturn]] inline void refuse(ServerError::Number number, QString message)
{
    throw ServerError{number, std::move(message)};
}

[[noreturn]] inline void unsupported(const QString& what)
{
    refuse(ServerError::Unsupported, "The embedded server does not support " + what + ".");
}

} // namespace korvel::embedded
