#pragma once

#include <QString>

#include <source_location>
#include <vector>

namespace korvel {

/// One running program, form or main procedure.
struct CallLevel {
    enum class Kind { Procedure, Program };

    QString name;
    Kind kind;
    std::source_location where;
};

/// What is running now, from the main program (level 1) inwards. The occurrence log lists it.
using CallStack = std::vector<CallLevel>;

/// Keeps a routine on the call stack of its workstation for as long as it runs: `const Frame frame{ws, "GravNota"};`
class Frame {
public:
    Frame(auto& owner, QString name, CallLevel::Kind kind = CallLevel::Kind::Procedure,
          std::source_location where = std::source_location::current())
        : stack_{owner.callStack}
    {
        stack_.push_back({std::move(name), kind, where});
        level_ = static_cast<int>(stack_.size());
    }
    ~Frame() { stack_.pop_back(); }
    Q_DISABLE_COPY_MOVE(Frame)

    int level() const { return level_; }

private:
    CallStack& stack_;
    int level_ = 0;
};

} // namespace korvel
