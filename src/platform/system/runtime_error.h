#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <source_location>

namespace korvel {

/// The numbers under which run-time errors are shown and logged.
enum class ErrorCode {
    FileNotFound = 1,
    RecordOutOfRange = 5,
    TypeMismatch = 9,
    InvalidArgument = 11,
    UnknownColumn = 12,
    UnknownCursor = 13,
    CorruptTable = 15,
    RecordNotInIndex = 20,
    NoIndexOrder = 26,
    NumericOverflow = 39,
    FileInUse = 108,
    RecordInUse = 109,
    IndexMismatch = 114,
    PrinterNotReady = 125,
    RecordNotLocked = 130,
    WriteFailed = 1105,
    UnknownIndex = 1141,
    Ignorable = 1258,
    DivisionByZero = 1307,
    ServerFailure = 1526,
    UpdateConflict = 1585,
    AccessDenied = 1705,
    Unexpected = 2000,
};

/// A fault that the code where it arises does not handle itself.
struct RuntimeError : std::exception {
    RuntimeError(ErrorCode code, QString message, std::source_location where = std::source_location::current());
    const char* what() const noexcept override { return utf8_.constData(); }

    ErrorCode code;
    QString message;
    std::source_location where;

private:
    QByteArray utf8_;
};

/// What the failing operation is to do once the handler has seen its error.
enum class Recovery { Retry, GoOn };

/// Reports an error to the handler in force, which may also throw `Unwind` or `EndProgram`. Without a handler the
/// error is thrown. An operation that is told to go on gives an empty value; one that cannot succeed on a second
/// try treats Retry alike. Code that has nothing to go on with throws the `RuntimeError` itself.
Recovery raiseError(ErrorCode code, const QString& message,
                    std::source_location where = std::source_location::current());
Recovery raiseError(const RuntimeError& error);

/// Puts a handler in force on this thread for as long as it lives. Amounts and cursors know no workstation, so
/// this is the one piece of state that is not passed as an argument.
class ErrorHandlerScope {
public:
    using Handler = std::function<Recovery(const RuntimeError&)>;

    explicit ErrorHandlerScope(Handler handler);
    ~ErrorHandlerScope();
    Q_DISABLE_COPY_MOVE(ErrorHandlerScope)

private:
    friend Recovery raiseError(const RuntimeError&);

    Handler handler_;
    ErrorHandlerScope* outer_;
};

/// Thrown to abandon the work in hand and return to an outer program.
struct Unwind {
    /// The level of the call stack that takes over; 1 is the main program.
    int level = 1;
};

/// Thrown to end the program.
struct EndProgram {
    int exitCode = 0;
};

} // namespace korvel
