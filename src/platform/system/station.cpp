#include "platform/system/station.h"

#include <QProcess>
#include <QSysInfo>

namespace korvel {

QString computerName()
{
    return QSysInfo::machineHostName().section('.', 0, 0).trimmed();
}

std::optional<int> remoteSessionNumber()
{
    // Windows names a remote session "RDP-Tcp#2"; on Linux the remote-desktop server marks the login session.
    if (const QString name = qEnvironmentVariable("SESSIONNAME"); name.startsWith("RDP-"))
        return name.section('#', -1).toInt();
    if (qEnvironmentVariableIsSet("XRDP_SESSION"))
        return qEnvironmentVariable("XDG_SESSION_ID").remove('c').toInt();
    return std::nullopt;
}

bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace korvel
