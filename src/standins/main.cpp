#include "checkout/program.h"
#include "shell/program/run_program.h"
#include "standins/sale_screens/standard_screens.h"
#include "standins/silent_check_reader.h"

/// korvchec [S|N [USER [SESSION]]]: the checkout, with the stand-ins for its sale screens and its check reader.
int main(int argc, char** argv)
{
    using namespace korvel;

    QStringList arguments;
    while (const auto argument = argumentAt(argc, argv, static_cast<int>(arguments.size()) + 1))
        arguments << *argument;

    return runProgram(argc, argv, "ckoinici", [&arguments](Workstation& ws) {
        StandardScreens screens;
        SilentCheckReader reader;
        ckoinici(ws, FrontStoreArguments::fromCommandLine(arguments), screens, reader);
    });
}
