/*
 * Writes a print request as a small text file and delivers it to the folder of the branch that is
 * to print it. `arquivorequisicao` leads: it finds the branch and its folders, writes the ".REQ"
 * into the temporary folder, has `packWithData` run the data program of the document type and pack
 * the result, and copies one file over. The data program and this code share the `RequestInHand`
 * component, which must be filled before the program runs and holds its answer afterwards. When
 * the data cannot be had, the bare request is still sent, with a message.
 */
#include "sales/requests/document_requests.h"

#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "sales/requests/archives.h"
#include "shell/program/outside_programs.h"

#include <QDir>
#include <QRandomGenerator>

namespace korvel {
namespace {

constexpr auto saleOrigin = "004";
constexpr auto noFolderMessage = "Não existe o diretório para geração de requisição. A requisição não será gerada!";

// What a data program takes as its third argument, after the number and the name of the request.
enum class Extra { None, Object, BranchCode };

struct DataProgram {
    const char* documentType;
    const char* name;
    Extra extra = Extra::None;
};

// A type without a row here, such as "006", runs no program and goes out as the bare ".REQ",
// without any message.
constexpr DataProgram dataPrograms[] = {
    {"001", "FichaCadastralZip", Extra::Object},
    {"002", "carneZip"},
    {"003", "PromissoriaZip"},
    {"004", "ComprovanteDebitoZip"},
    {"005", "ComprovanteVendaZip"},
    {"007", "CroquiDeEntregaZIP"},
    {"008", "RecebimentoNaEntregaZIP"},
    {"009", "ContratoDeServicoZip", Extra::BranchCode},
    {"010", "OrcROrcZIP"},
    {"011", "orcrelcancelaorcZIP"},
};

/// The file of the temporary folder that is to be sent, and why it is not the archive.
struct Parcel {
    QString name;
    QString message;
};

// A sale prints at the branch of its order; any other request goes to the order's `DESTINO`, or to
// its `FILIAL` when that is blank. A null `DESTINO` also ends at `FILIAL`, as the comparison is
// then not true. An order that is not found leaves the default branch.
Oid branchOf(Workstation& ws, const DocumentRequest& request)
{
    const QString branches = ws.server.rorozurirovu + "FILIALCAD f";
    const QString select =
        request.origin == saleOrigin
            ? "select f.OID from VENDASSCAD v join PEDICLICAD p on p.NUMPED = v.NUMPED join " + branches +
                  " on f.FILIAL = p.FILIAL where v.NUMORD = ?"
            : "select f.OID from PEDICLICAD p join " + branches +
                  " on f.FILIAL = case when p.DESTINO <> '  ' then p.DESTINO else p.FILIAL end where p.NUMPED = ?";
    const Oid branch = query(ws, ws.nhEmpresa, {select, request.number}).integer("OID");
    return isSet(branch) ? branch : ws.branch.m_rFilialDefault;
}

QString temporaryFolder()
{
    const QString folder = qEnvironmentVariable("TMP").trimmed();
    return (folder.isEmpty() ? QDir::tempPath() : folder) + '/';
}

QString currentBranchCode(Workstation& ws)
{
    return legacyTable(ws, "filiais.cad").trimmed("FILIAL");
}

/// Ten characters. The random part keeps apart two desks that ask in the same millisecond.
QString uniqueName(const QDateTime& now)
{
    // The last `count` digits in base 36, filled up with zeros: 35 in four digits is "000Z". Four
    // digits of milliseconds come round again after 36^4 = 1,679,616 ms, about 28 minutes.
    const auto digits = [](quint64 number, int count) {
        return QString::number(number, 36).toUpper().rightJustified(count, '0').right(count);
    };
    return '_' + digits(now.toMSecsSinceEpoch(), 4) + digits(QRandomGenerator::global()->generate(), 5);
}

QString requestName(Workstation& ws)
{
    const Date day = ws.program.mDataProc;
    const QDateTime now = ws.clock->now();
    // Month and day are not padded, so 5 March 2024 begins with "202435"; it is the parts after
    // the date that keep names apart.
    return QString::number(day.year()) + QString::number(day.month()) + QString::number(day.day()) + uniqueName(now) +
           QString::number(now.time().msecsSinceStartOfDay()) + currentBranchCode(ws) + ".REQ";
}

QByteArray requestText(const Workstation& ws, const DocumentRequest& request)
{
    // A line is a three-digit code, a subcode filled up to three characters, and the value: origin
    // "004" with number 1234 gives "0030041234". Blank subcodes keep their three places, so a
    // value begins at the seventh character.
    const auto line = [](const char* code, const QString& subcode, const QString& value = {}) -> QString {
        return code + padRight(subcode, 3) + value.trimmed() + "\r\n";
    };
    return toWindows1252(
        QString{line("000", "000") + line("001", request.documentType) + line("002", "", ws.branch.mFilUsua) +
                line("003", request.origin, QString::number(request.number)) + line("004", "", ws.user.m_sUsuario) +
                line("005", "", QString::number(request.object)) + line("999", "999")});
}

bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file{path};
    // `NewOnly` fails on an existing file, so one request cannot overwrite another. The flush
    // brings out a write error, such as a full disk, while it can still be reported.
    return file.open(QIODevice::NewOnly) && file.write(text) == text.size() && file.flush();
}

void collectData(Workstation& ws, const DataProgram& program, const DocumentRequest& request, const QString& name)
{
    OutsidePrograms::Arguments arguments{request.number, name};
    if (program.extra == Extra::Object)
        arguments.emplace_back(request.object);
    else if (program.extra == Extra::BranchCode)
        arguments.emplace_back(currentBranchCode(ws));
    ws.component<OutsidePrograms>().run(program.name, arguments);
}

Parcel packWithData(Workstation& ws, const DocumentRequest& request, const QString& name)
{
    const auto program = std::ranges::find(dataPrograms, request.documentType, &DataProgram::documentType);
    if (program == std::end(dataPrograms))
        return {name};
    collectData(ws, *program, request, name);

    // Read after the program has run, which answers through `dataFiles` and not through a return
    // value.
    const RequestInHand& inHand = ws.component<RequestInHand>();
    const QString archive = name.section('.', 0, 0) + ".GER";
    const QString ending =
        QString::number(request.number) + "\rA impressão será feita através de arquivos de requisição";
    if (isBlank(inHand.dataFiles))
        return {name, "Não foi possível coletar dados para a emissão de documento do pedido " + ending};
    // The request goes into the archive with the data. On success `CriarZip` has removed the
    // ".REQ" and only the archive is left to send; on failure the ".REQ" is still there and is
    // sent instead.
    if (!CriarZip(ws, inHand.dataFiles + ',' + inHand.temporaryFolder + name, inHand.temporaryFolder, archive))
        return {name, "Não foi possível gerar o arquivo ZIP para emissão de documento do pedido " + ending};
    return {archive};
}

/// A file that does not arrive stays where it is, since there is no other copy.
bool deliver(const QString& from, const QString& to)
{
    // A shared folder that refuses a first copy often takes the second.
    if (!QFile::copy(from, to) && !QFile::copy(from, to))
        return false;
    QFile::remove(from);
    return true;
}

} // namespace

RequestFolders CaminhosReq(Workstation& ws, Oid branch)
{
    const auto folder = [&](const char* parameter) -> QString {
        const QString value = fObterValorParametro(ws, parameter, branch);
        return value.endsWith('\\') ? value : value + '\\';
    };
    return {folder("PASTA_REQ_IMPRESSAO"), folder("PASTA_DOCUMENTOS_GERADOS")};
}

QString arquivorequisicao(Workstation& ws, const DocumentRequest& request)
{
    const Frame frame{ws, "arquivorequisicao"};
    // Gives the message back even when it is not shown, so a silent caller still learns what went
    // wrong.
    const auto tell = [&](const QString& message) {
        if (!request.silent && !message.isEmpty())
            aviso(ws, message);
        return message;
    };

    // A new object, so the `dataFiles` of an earlier request cannot be taken for this one's. The
    // local copy keeps `folder` valid whatever the data program does to the component.
    const RequestInHand inHand{CaminhosReq(ws, branchOf(ws, request)), temporaryFolder()};
    ws.component<RequestInHand>() = inHand;
    const QString& folder = inHand.acaminhos.requests;
    const QString name = requestName(ws);
    // An empty parameter has become a lone backslash, which could pass for an existing root
    // folder, so it is tested by itself. The file is written last: without a folder, none is left
    // behind.
    if (folder == "\\" || !QDir{ws.path(folder)}.exists() ||
        !writeFile(ws.path(inHand.temporaryFolder + name), requestText(ws, request)))
        return tell(noFolderMessage);

    const Parcel parcel = packWithData(ws, request, name);
    // Told before the delivery, because a failed copy returns its own message in place of this
    // one.
    tell(parcel.message);
    if (!deliver(ws.path(inHand.temporaryFolder + parcel.name), ws.path(folder + parcel.name)))
        return tell(noFolderMessage);
    return parcel.message;
}

QStringList dataProgramNames()
{
    QStringList names;
    for (const DataProgram& program : dataPrograms)
        names << program.name;
    return names;
}

} // namespace korvel
