#include "platform/system/file_lock.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <qt_windows.h>
#else
#include <fcntl.h>

#include <cerrno>
#endif

namespace korvel {

FileLock::FileLock(const QString& path, int slot) : file_{path}, slot_{slot} {}

FileLock::Outcome FileLock::tryLock(Kind kind)
{
    // Whoever may only read the file can still share it.
    if (!file_.isOpen() && !file_.open(QIODevice::ReadWrite) && !file_.open(QIODevice::ReadOnly))
        return Outcome::Unavailable;
#ifdef Q_OS_WIN
    OVERLAPPED range{};
    range.Offset = slot_;
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (kind == Kind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(file_.handle())), flags, 0, 1, 0, &range))
        return Outcome::Taken;
    return GetLastError() == ERROR_LOCK_VIOLATION ? Outcome::InUse : Outcome::Unavailable;
#else
    struct flock range = {};
    range.l_type = kind == Kind::Exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = slot_;
    range.l_len = 1;
    if (fcntl(file_.handle(), F_OFD_SETLK, &range) == 0)
        return Outcome::Taken;
    return errno == EAGAIN || errno == EACCES ? Outcome::InUse : Outcome::Unavailable;
#endif
}

} // namespace korvel
