#pragma once

#include "datalayer/workstation.h"

namespace korvel {

using ProgramBody = std::function<void(Workstation& ws)>;

/// All of a `main()`: makes the application and a workstation in the current folder, with real prompts and a main
/// window, and gives the exit code of `runMainProgram`. Qt sees none of the arguments.
int runProgram(int argc, char** argv, const QString& mainProgram, const ProgramBody& body,
               std::source_location where = std::source_location::current());

/// Runs the body as level 1 of the call stack, under `RotErro` and with the hot keys bound, and closes the session
/// of use however it ends. The exit code is 0, that of an `EndProgram`, or 1 when an error abandoned the program.
int runMainProgram(Workstation& ws, const QString& mainProgram, const ProgramBody& body,
                   std::source_location where = std::source_location::current());

/// The argument at that position, from 1; nothing when there are fewer.
std::optional<QString> argumentAt(int argc, char** argv, int position);
/// The same for a password, which is wiped from the command line that other users can list.
std::optional<QString> takeSecretArgument(int argc, char** argv, int position);

} // namespace korvel
