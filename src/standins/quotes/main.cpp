// korvorca [S|N [USER [SESSION]]]: the quote module, as far as its assembly screens go.

#include "datalayer/messages.h"
#include "shell/front_store/stdstartup.h"
#include "shell/program/run_program.h"
#include "standins/quotes/quote_entry.h"

int main(int argc, char** argv)
{
    using namespace korvel;

    QStringList arguments;
    // The list's size is also the counter: with none read it asks for argument 1, just past the
    // program's name, and it stops at the first that is absent.
    while (const auto argument = argumentAt(argc, argv, static_cast<int>(arguments.size()) + 1))
        arguments << *argument;

    return runProgram(argc, argv, "korvorca", [&arguments](Workstation& ws) {
        ws.program.vt_executavel = "Frente de Loja - Orçamento";
        // When the startup does not succeed, the program ends here without opening the entry
        // window.
        if (!stdstartup(ws, FrontStoreArguments::fromCommandLine(arguments)))
            return;
        // Set before the caption below is made from ws.
        ws.program.cNomeSistema = "Orçamento";
        ws.prompts.setMainCaption(mainCaption(ws));
        openQuoteEntry(ws);
    });
}
