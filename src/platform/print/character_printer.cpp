/*
 * Gathers text and control bytes in a map of lines keyed by number and turns them into one byte
 * stream for a `PrintOutput`. Printing changes only the map and the head; `eject` and `close`
 * empty both through `takeLines`, even while no job is open. A failed opening can be retried by
 * the error handler, a failed write ends the job. Either failure is remembered until the next
 * `open`, so `close` also tells of an `eject` that failed earlier.
 */
#include "platform/print/character_printer.h"

#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

#include <algorithm>
#include <utility>

namespace korvel {
namespace {

constexpr int usualFormLength = 66;

bool movesThePaper(char character)
{
    return character >= '\t' && character <= '\r';
}

bool isControl(char character)
{
    // Where char is signed, an "é" (0xE9) would be negative without the cast and count as a
    // control character.
    return static_cast<unsigned char>(character) < ' ';
}

QString notReadyMessage(const QString& name)
{
    return "Impressora não está pronta" + (name.isEmpty() ? "." : ": " + name);
}

} // namespace

QByteArray CharacterPrinter::Line::bytes() const
{
    QByteArray result = text;
    // From the right, so that the columns further left stay where they are.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control)
        result.insert(std::min<qsizetype>(control->first, text.size()), control->second);
    return result;
}

CharacterPrinter::~CharacterPrinter()
{
    const ErrorHandlerScope quietly{[](const RuntimeError&) { return Recovery::GoOn; }};
    close();
}

bool CharacterPrinter::open(const QString& folder, const PrintTarget& target)
{
    // What is still held belongs to the old job, so it must go out before `output_` is replaced.
    close();
    name_ = target.name;
    setForm(usualFormLength);
    while (!(output_ = openPrintOutput(folder, target))) {
        if (raiseError(ErrorCode::PrinterNotReady, notReadyMessage(name_)) != Recovery::Retry)
            break;
    }
    failed_ = !isOpen();
    return isOpen();
}

bool CharacterPrinter::close()
{
    const QByteArray rest = takeLines(linesUsed());
    if (isOpen() && !(output_->write(rest) && output_->finish()))
        reportNotReady();
    output_.reset();
    return !failed_;
}

void CharacterPrinter::discard()
{
    lines_.clear();
    line_ = column_ = 0;
    output_.reset();
}

void CharacterPrinter::reportNotReady()
{
    // Closed first, or the error handler would write its last lines to the printer that has just failed.
    output_.reset();
    failed_ = true;
    raiseError(ErrorCode::PrinterNotReady, notReadyMessage(name_));
}

void CharacterPrinter::setForm(int lines, Advance advance)
{
    formLength_ = std::max(lines, 0);
    // Length 0 forces form feeds, which keeps `eject` from dividing by zero.
    advance_ = lines > 0 ? advance : Advance::FormFeed;
}

void CharacterPrinter::moveTo(int line, int column)
{
    line_ = std::max(line, 0);
    column_ = std::max(column, 0);
}

void CharacterPrinter::newLine(int count)
{
    moveTo(line_ + count);
}

void CharacterPrinter::print(const QString& text)
{
    // The line is found at its first character, and most characters go at its end.
    QByteArray* printed = nullptr;
    for (const char character : toWindows1252(text)) {
        if (character == ' ' || movesThePaper(character)) {
            ++column_;
        } else if (isControl(character)) {
            sendRaw({1, character});
        } else {
            if (!printed)
                printed = &lines_[line_].text;
            // Skipped columns are filled only once a character follows: after "AB" with the head
            // at 5, three blanks are added. Blanks at the end of a line are never sent.
            if (printed->size() < column_)
                printed->append(column_ - printed->size(), ' ');
            if (printed->size() == column_)
                printed->append(character);
            else
                (*printed)[column_] = character;
            ++column_;
        }
    }
}

void CharacterPrinter::printAt(int line, int column, const QString& text)
{
    moveTo(line, column);
    print(text);
}

void CharacterPrinter::printLine(const QString& text)
{
    print(text);
    newLine();
}

void CharacterPrinter::printBelow(const QString& text)
{
    moveTo(linesUsed());
    // CR LF is folded first, or "a\r\nb" would print as three lines instead of two.
    for (const QString& line : QString{text}.replace("\r\n", "\n").replace('\r', '\n').split('\n'))
        printLine(line);
}

void CharacterPrinter::sendRaw(const QByteArray& bytes)
{
    lines_[line_].controls[column_] += bytes;
}

void CharacterPrinter::eject()
{
    QByteArray bytes;
    if (advance_ == Advance::FormFeed) {
        bytes = takeLines(linesUsed()) + '\f';
    } else {
        // Rounds up to whole forms, at least one: with 66 lines to a form, 67 used lines give (67
        // + 65) / 66 = 2 forms.
        const int forms = std::max((linesUsed() + formLength_ - 1) / formLength_, 1);
        bytes = takeLines(forms * formLength_);
    }
    if (isOpen() && !output_->write(bytes))
        reportNotReady();
}

/// The lines that hold text or that the head has left behind.
int CharacterPrinter::linesUsed() const
{
    // Lines that hold only control bytes do not count as used.
    const auto lowest =
        std::find_if(lines_.rbegin(), lines_.rend(), [](const auto& line) { return !line.second.text.isEmpty(); });
    return std::max(line_, lowest == lines_.rend() ? 0 : lowest->first + 1);
}

/// That many whole lines and then the control bytes below them, leaving the head at the top of an empty buffer.
QByteArray CharacterPrinter::takeLines(int count)
{
    const QByteArray lineEnd = "\r\n";
    QByteArray bytes;
    int ended = 0;
    for (const auto& [number, line] : std::exchange(lines_, {})) {
        const int above = std::min(number, count);
        bytes += lineEnd.repeated(above - std::exchange(ended, above)) + line.bytes();
    }
    moveTo(0);
    return bytes + lineEnd.repeated(count - ended);
}

} // namespace korvel
