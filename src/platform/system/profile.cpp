#include "platform/system/profile.h"

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace korvel {
namespace {

bool sameName(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

QString decoded(const QByteArray& bytes)
{
    QStringDecoder unicode{QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless};
    const QString text = unicode(bytes);
    if (!unicode.hasError())
        return text;
    QStringDecoder windows{"windows-1252"};
    return windows.isValid() ? QString{windows(bytes)} : QString::fromLatin1(bytes);
}

QString unquoted(const QString& value)
{
    const bool isQuoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return isQuoted ? value.mid(1, value.size() - 2) : value;
}

bool hasLineBreak(const QString& text)
{
    return text.contains('\n') || text.contains('\r');
}

} // namespace

Profile Profile::read(const QString& path)
{
    Profile profile;
    QFile file{path};
    if (!file.open(QFile::ReadOnly))
        return profile;

    QString section;
    for (const QString& rawLine : decoded(file.readAll()).split('\n')) {
        const QString line = rawLine.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('['))
            section = line.mid(1).section(']', 0, 0).trimmed();
        else if (equals > 0 && !line.startsWith(';'))
            profile.entries_.push_back(
                {section, line.left(equals).trimmed(), unquoted(line.mid(equals + 1).trimmed())});
    }
    return profile;
}

std::size_t Profile::find(const QString& section, const QString& key) const
{
    const auto matches = [&](const Entry& entry) {
        return sameName(entry.section, section) && sameName(entry.key, key);
    };
    return std::ranges::find_if(entries_, matches) - entries_.begin();
}

QString Profile::value(const QString& section, const QString& key, const QString& fallback) const
{
    const std::size_t position = find(section, key);
    return position < entries_.size() ? entries_[position].value.trimmed() : fallback;
}

QString Profile::value(const QString& section, const QString& key, const QString& fallback, int buffer) const
{
    return value(section, key, fallback).left(std::max(buffer - 1, 0)).trimmed();
}

QStringList Profile::sections() const
{
    QStringList names;
    for (const Entry& entry : entries_)
        if (!names.contains(entry.section, Qt::CaseInsensitive))
            names << entry.section;
    return names;
}

void Profile::set(const QString& section, const QString& key, const QString& value)
{
    if (const std::size_t position = find(section, key); position < entries_.size())
        entries_[position].value = value;
    else
        entries_.push_back({section, key, value});
}

bool Profile::write(const QString& path) const
{
    // A line break would come back as a key of its own.
    if (std::ranges::any_of(entries_, [](const Entry& e) { return hasLineBreak(e.section + e.key + e.value); }))
        return false;

    QStringList blocks;
    for (const QString& section : sections()) {
        QString block = '[' + section + "]\n";
        for (const auto& [owner, key, value] : entries_)
            if (sameName(owner, section))
                block += key + '=' + (unquoted(value) == value ? value : '"' + value + '"') + '\n';
        blocks << block;
    }

    QSaveFile file{path};
    return file.open(QFile::WriteOnly | QFile::Text) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(blocks.join('\n').toUtf8()) >= 0 && file.commit();
}

QString profilePath(const QString& workingFolder, const QString& name)
{
    const QString windowsFolder = qEnvironmentVariable("WINDIR");
    return QDir{windowsFolder.isEmpty() ? workingFolder : windowsFolder}.absoluteFilePath(name);
}

} // namespace korvel
