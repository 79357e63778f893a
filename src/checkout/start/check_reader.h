#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// A function of the check reader's libraries. It takes its arguments by value and returns an integer.
struct ReaderFunction {
    QString name;
    QString library;
    /// A letter for each: "T" a text, "I" an integer.
    QString arguments;
};

/// The libraries of the device that reads and prints cheques.
class CheckReader {
public:
    virtual ~CheckReader() = default;

    /// Makes the function callable, for the checkout and its sale screens.
    virtual void declare(const ReaderFunction& function) = 0;
    virtual void releaseFunctions() = 0;
    /// Takes the serial settings, such as "COM1:9600,N,8,1". A result above 0 is an error code.
    virtual int PChekConfPertoChek(const QString& settings) = 0;
};

/// Whether a value of the parameter PERTOCHEQUE names a model: "S", "2" or "3".
bool isReaderModel(const QString& cusapertocheque);

/// Declares the consultation service's functions and those of the model's own library.
void RegistrandoFuncoesDLLPerto(CheckReader& reader, const QString& cusapertocheque);

/// Sets the reader up from the work area `confcdl`, and tells whether it may be used. The user hears of a failure.
bool setUpCheckReader(Workstation& ws, CheckReader& reader);

} // namespace korvel
