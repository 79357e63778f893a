/*
 * Compares a text with a file of the source tree and, when they differ, explains the first
 * difference and writes the actual text to the build tree. A missing file counts as a mismatch
 * too, so a new expectation can be started from the text that is left.
 */
#include "support/store/matches_file.h"

#include "support/paths.h"

namespace korvel::test {
namespace {

QString keepForReview(const QString& name, const QString& text)
{
    const QString path = buildPath("mismatches/" + name);
    QFileInfo{path}.dir().mkpath(".");
    QFile file{path};
    if (file.open(QFile::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

QString firstDifference(const QStringList& expected, const QStringList& actual)
{
    const qsizetype line = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    const auto show = [line](const QStringList& lines) {
        return line < lines.size() ? '|' + lines[line] + '|' : "none";
    };
    return QString{"line %1 differs:\nexpected %2\n  actual %3"}.arg(QString::number(line + 1), show(expected),
                                                                     show(actual));
}

MATCHER_P(EqualsFile, name, "equals tests/" + name.toStdString())
{
    QFile file{sourcePath("tests/" + name)};
    const bool exists = file.open(QFile::ReadOnly);
    const QString expected = exists ? QString::fromUtf8(file.readAll()) : QString{};
    if (exists && expected == arg)
        return true;
    const QString reason = exists ? firstDifference(expected.split('\n'), arg.split('\n')) : "there is no such file";
    *result_listener << reason.toStdString() << "\nThe text is in " << keepForReview(name, arg).toStdString();
    return false;
}

} // namespace

testing::Matcher<const QString&> MatchesFile(const QString& name)
{
    return EqualsFile(name);
}

} // namespace korvel::test
