#include "sales/bureau/credit_bureau.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int codeWidth = 10, passwordWidth = 8, documentWidth = 14;

QString zeros(int count)
{
    return QString{count, u'0'};
}

/// The fields that a query leaves at their empty values, 140 characters with the line feed.
QString recordTail()
{
    return zeros(7) + blanks(17) + zeros(26) + blanks(2) + zeros(56) + "A" + blanks(8) + zeros(10) + blanks(12) + "\n";
}

QString messageOf(int code)
{
    switch (code) {
    case cdl::noSockets: return "Erro na inicialização dos soquetes!";
    case cdl::alreadyInitialised: return "Inicialização já efetuada!";
    case cdl::notInitialised: return "Inicialização não efetuada!";
    case cdl::timedOut: return "Ocorrência de timeout!";
    case cdl::initialisationFailed: return "Erro na inicialização!";
    default: return code > 0 ? "Erro de comunicação com CDL!" : "";
    }
}

} // namespace

BureauLink& DeclaraFuncCDL(Workstation& ws, std::unique_ptr<CreditBureau> library)
{
    return ws.component<BureauLink>() = {.library = std::move(library)};
}

BureauAccess VERSENHACODCDL(Workstation& ws, Oid branch)
{
    BureauAccess access{fObterValorParametro(ws, "CODIGO_CDL", branch), fObterValorParametro(ws, "SENHA_CDL", branch)};
    if (access.code.isEmpty() || access.password.isEmpty())
        aviso(ws, "O Código e/ou a Senha de acesso ao CDL estão em branco!");
    return access;
}

QString GERAMENSAGEM(const QString& document, const QString& queryCode, const BureauAccess& access,
                     const QString& identityState)
{
    const QString number = document.trimmed();
    const QString code = access.code.trimmed();
    const QString password = access.password.trimmed();
    if (number.size() > documentWidth || code.size() > codeWidth || password.size() > passwordWidth)
        return {};

    const QString kind = number.size() < documentWidth ? "1" : "2";
    return QString{"SPC100"} + "008" + "20" + zeros(16) + padLeft(code, codeWidth, '0') +
           padRight(password, passwordWidth) + kind + padLeft(number, documentWidth, '0') + identityState + queryCode +
           recordTail();
}

void TrataErroCDL(Workstation& ws, int code)
{
    if (const QString message = messageOf(code); !message.isEmpty())
        aviso(ws, message);
}

} // namespace korvel
