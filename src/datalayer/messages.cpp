#include "datalayer/messages.h"

#include "datalayer/printers.h"

namespace korvel {

namespace {

Answer askYesNo(Workstation& ws, const QString& question, Answer preselected)
{
    return ws.prompts.ask(
        {question, ws.program.cNomeSistema, MessageBox::Icon::Question, MessageBox::Buttons::YesNo, preselected});
}

QString confirm(Workstation& ws, const QString& question, const QString& option)
{
    ws.prompts.bell();
    const Answer answer = askYesNo(ws, question, option.startsWith('S') ? Answer::Yes : Answer::No);
    return answer == Answer::Yes ? "S" : answer == Answer::No ? "N" : "A";
}

} // namespace

void aviso(Workstation& ws, const QString& message)
{
    ws.prompts.bell();
    ws.prompts.ask({message, ws.program.cNomeSistema, MessageBox::Icon::Exclamation});
}

void inform(Workstation& ws, const QString& message)
{
    ws.prompts.ask({message, ws.program.cNomeSistema, MessageBox::Icon::Information});
}

bool SimNao(Workstation& ws, const QString& question, Answer preselected)
{
    if (!ws.component<Printers>().isPrinting())
        ws.prompts.bell();
    return askYesNo(ws, question, preselected) == Answer::Yes;
}

QString Confirme(Workstation& ws, const QString& option)
{
    return confirm(ws, "Confirma processamento?", option);
}

QString ConfExcl(Workstation& ws, const QString& option)
{
    return confirm(ws, "Confirma Exclusão?", option);
}

void Mens(Workstation& ws, const QString& message)
{
    ws.prompts.notice(message);
}

void errorBox(Workstation& ws, const QString& message)
{
    ws.prompts.ask({message, "Erro!", MessageBox::Icon::Stop});
}

void programmerBox(Workstation& ws, const QString& message, MessageBox::Icon icon)
{
    ws.prompts.ask({message, "Atenção Programador", icon});
}

void Limpa(Workstation& ws, const QString& option)
{
    ws.prompts.setFormCaption(option);
}

bool vSimNao(const QString& value)
{
    return value == "S" || value == "N";
}

void Espera(Workstation& ws, Decimal seconds)
{
    if (seconds > 0)
        ws.clock->wait(std::chrono::milliseconds{(seconds * 1000).toInteger()});
}

QString mainCaption(const Workstation& ws)
{
    const ProgramContext& program = ws.program;
    const QString title = program.mcaixaalta ? program.cNomeSistema.toUpper() : program.cNomeSistema;
    return "Vantrel - " + title + " - " + program.mDataProc.toShortText() + " - " + ws.company.mEmpresa.trimmed();
}

void realfisc(Workstation& ws)
{
    if (!ws.program.sistema.startsWith("EST", Qt::CaseInsensitive))
        return;
    ws.program.mcaixaalta = !ws.program.mcaixaalta;
    ws.prompts.setMainCaption(mainCaption(ws));
}

} // namespace korvel
