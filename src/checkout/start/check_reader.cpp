/*
 * The cheque reader's functions are declared by model, its serial line is described from confcdl,
 * and its set-up result is turned into messages. libraryOf links the steps: it decides both
 * whether a model exists and which rows of the table apply. The functions have to be declared
 * before setUpCheckReader calls the device.
 */
#include "checkout/start/check_reader.h"

#include "datalayer/messages.h"

namespace korvel {
namespace {

constexpr auto consultationLibrary = "RENPAC";

// The library column selects the rows, so its spelling must match libraryOf exactly.
const ReaderFunction readerFunctions[] = {
    {"PChekConfPertoChek", consultationLibrary, "T"},
    {"PChekConfCom", consultationLibrary, "TTTT"},
    {"PChekConfConexao", consultationLibrary, "TTTT"},
    {"PChekConfModem", consultationLibrary, "I"},
    {"PChekConfServico", consultationLibrary, "TTT"},
    {"PChekVerificaCheque", consultationLibrary, "TTTTTTTTT"},
    {"Habilita_Serial", "PERTO32", "IIIIIT"},
    {"Transmite_Serial", "PERTO32", "IT"},
    {"Recebe_Serial", "PERTO32", "IIT"},
    {"Desabilita_Serial", "PERTO32", ""},
    {"IniComm", "PertoChekSer", "T"},
    {"EndComm", "PertoChekSer", ""},
    {"EnvComm", "PertoChekSer", "T"},
    {"RecComm", "PertoChekSer", "IT"},
    {"habilita_paralela", "PertoChekPar", "T"},
    {"desabilita_paralela", "PertoChekPar", ""},
    {"transmite", "PertoChekPar", "T"},
    {"recebe", "PertoChekPar", "IT"},
};

/// By error code, from 1.
constexpr const char* errorTexts[] = {
    "Erro inicializando a porta Serial.",
    "Erro inicializando o Modem.",
    "Fim do tempo a espera da recepção.",
    "Erro alterando o perfil do PAD.",
    "Portadora não identificada.",
    "Linha ocupada recebendo chamdada.",
    "Não obteve sinal de discagem.",
    "Destino não atende.",
    "Destino está ocupado.",
    "Erro durante comunicação com o Modem.",
    "Conexão foi resetada pelo PAD.",
    "Conexão foi terminada pelo PAD.",
    "Erro durante conexão com RENPAC.",
    "Parâmetro incorreto.",
    "Erro durante comunicação com o Host.",
    "PertoCheck está desligada ou desconectada.",
    "Erro indeterminado.",
};

// An unknown model gives an empty name, which isReaderModel takes as no reader. The comparison is
// case-sensitive, so "s" is not a model.
QString libraryOf(const QString& model)
{
    return model == "S" ? "PERTO32" : model == "2" ? "PertoChekSer" : model == "3" ? "PertoChekPar" : "";
}

// Port 1, speed 9600, parity 0, tampalimp 0 and stopbitimp 1 give "COM1:9600,N,8,1". Any tampalimp
// other than 1 means 8, and any parity other than 1 or 2 means N.
QString serialSettings(const Record& confcdl)
{
    const std::int64_t parity = confcdl.integer("paridimp");
    return QString{"COM%1:%2,%3,%4,%5"}
        .arg(confcdl.integer("portaimp"))
        .arg(confcdl.integer("velocimp"))
        .arg(parity == 1   ? 'E'
             : parity == 2 ? 'I'
                           : 'N')
        .arg(confcdl.integer("tampalimp") == 1 ? 7 : 8)
        .arg(confcdl.integer("stopbitimp"));
}

} // namespace

bool isReaderModel(const QString& cusapertocheque)
{
    return !libraryOf(cusapertocheque).isEmpty();
}

void RegistrandoFuncoesDLLPerto(CheckReader& reader, const QString& cusapertocheque)
{
    // Model "2" gets the six RENPAC functions and the four of PertoChekSer. An unknown model would
    // get the RENPAC ones alone.
    for (const ReaderFunction& function : readerFunctions)
        if (function.library == consultationLibrary || function.library == libraryOf(cusapertocheque))
            reader.declare(function);
}

bool setUpCheckReader(Workstation& ws, CheckReader& reader)
{
    // The area is missing when its file could not be opened. The user was told then, so nothing is
    // said here.
    const Cursor* confcdl = ws.areas.find("confcdl");
    if (!confcdl)
        return false;

    const int code = reader.PChekConfPertoChek(serialSettings(*confcdl));
    if (code <= 0)
        return true;
    aviso(ws, "Erro verificando a Pertocheck. Não\rserá possível imprimir cheques nem\r"
              "acessar o serviço de consulta CDL.");
    // Code 16 reads entry 15, the reader being off or disconnected. Codes above 17 have no text
    // and leave only the general message.
    if (code <= std::ssize(errorTexts))
        aviso(ws, errorTexts[code - 1]);
    return false;
}

} // namespace korvel
