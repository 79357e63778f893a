#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// The bell and a warning box. In every message "\r" breaks a line.
void aviso(Workstation& ws, const QString& message);
/// An information box, for a task that went well.
void inform(Workstation& ws, const QString& message);
/// The bell and a yes/no question.
bool SimNao(Workstation& ws, const QString& question, Answer preselected = Answer::No);
/// "Confirma processamento?": "S", "N", or "A" for any other outcome. The option "S" preselects Yes.
QString Confirme(Workstation& ws, const QString& option = {});
/// "Confirma Exclusão?", answered as `Confirme`.
QString ConfExcl(Workstation& ws, const QString& option = {});
/// A notice that does not wait.
void Mens(Workstation& ws, const QString& message);
/// The stop box titled "Erro!".
void errorBox(Workstation& ws, const QString& message);
/// The box titled "Atenção Programador", for a call with a wrong argument.
void programmerBox(Workstation& ws, const QString& message, MessageBox::Icon icon = MessageBox::Icon::Stop);

/// Gives the active form, if any, the option's name as its caption.
void Limpa(Workstation& ws, const QString& option);
/// Whether a value is "S" or "N".
bool vSimNao(const QString& value);
/// Blocks without handling events.
void Espera(Workstation& ws, Decimal seconds);

/// "Vantrel - " with the system title, the processing date and the company.
QString mainCaption(const Workstation& ws);
/// In the stock system, switches between the two stock figures; a title in capitals shows the alternate one.
void realfisc(Workstation& ws);

} // namespace korvel
