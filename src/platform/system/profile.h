#pragma once

#include <QStringList>

#include <vector>

namespace korvel {

/// A settings file of `[section]` lines, each followed by `key=value` lines; `;` begins a comment line.
/// Names ignore case, and of two equal ones the first holds. The text is UTF-8 or, failing that, Windows-1252.
class Profile {
public:
    Profile() = default;
    /// A file that is missing or cannot be read has no keys.
    static Profile read(const QString& path);

    /// The value without the blanks and the pair of quotes around it, or the fallback when the key is missing.
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// The same as read into a buffer of that many characters, which holds one less.
    QString value(const QString& section, const QString& key, const QString& fallback, int buffer) const;
    /// The sections that have a key, in order.
    QStringList sections() const;

    void set(const QString& section, const QString& key, const QString& value);
    /// Replaces the file at one stroke by one that only its owner can read. Comments are not kept.
    [[nodiscard]] bool write(const QString& path) const;

private:
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    std::size_t find(const QString& section, const QString& key) const;

    std::vector<Entry> entries_;
};

/// Where a profile that is named without a folder lies: in $WINDIR when that is set, else in the working folder.
QString profilePath(const QString& workingFolder, const QString& name);

} // namespace korvel
