#pragma once

#include "checkout/start/check_reader.h"

namespace korvel {

/// A check reader that reaches no device: it only keeps what it is told.
struct SilentCheckReader : CheckReader {
    void declare(const ReaderFunction& function) override { functions << function.name; }
    void releaseFunctions() override { functions.clear(); }

    int PChekConfPertoChek(const QString& serialSettings) override
    {
        settings = serialSettings;
        return answer;
    }

    QStringList functions;
    QString settings;
    /// What the set-up returns.
    int answer = 0;
};

} // namespace korvel
