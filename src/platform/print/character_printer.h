#pragma once

#include "platform/print/print_output.h"

#include <map>

namespace korvel {

/// A printer of continuous forms, addressed by line and column from 0. Lines count from the last eject and run on
/// over as many forms as needed. They are held back until the next eject, so they may be addressed in any order.
/// Text goes out in Windows-1252, each line ended by CR LF.
///
/// A printer that is not ready is the run-time error `PrinterNotReady`. While no job is open the head still moves,
/// and nothing is printed.
class CharacterPrinter {
public:
    enum class Advance { LineFeeds, FormFeed };

    CharacterPrinter() = default;
    /// Sends what an open job still holds, and reports nothing.
    ~CharacterPrinter();
    Q_DISABLE_COPY_MOVE(CharacterPrinter)

    /// Ends the open job, if any, and begins one at line 0 on forms of 66 lines. Tells whether the printer is ready.
    bool open(const QString& folder, const PrintTarget& target);
    bool isOpen() const { return output_ != nullptr; }
    /// Ends the job where the head stands, without an eject. Tells whether the printer took all of it.
    bool close();
    /// Ends the job and sends none of what it holds: a spool job that was not yet complete never shows.
    void discard();

    /// Forms of no length are left by a form feed.
    void setForm(int lines, Advance advance = Advance::LineFeeds);
    int formLength() const { return formLength_; }

    int line() const { return line_; }
    int column() const { return column_; }
    void moveTo(int line, int column = 0);
    /// To column 0, that many lines down.
    void newLine(int count = 1);

    /// Prints at the head, which ends up behind the text. As on paper, a blank erases nothing. Line breaks, tabs and
    /// form feeds print as blanks; other control characters take no column.
    void print(const QString& text);
    void printAt(int line, int column, const QString& text);
    /// Prints at the head and goes to the next line.
    void printLine(const QString& text = {});
    /// Prints each line of the text below all that is printed so far.
    void printBelow(const QString& text);
    /// Bytes that reach the printer unchanged, at the head, and take no column: control sequences, label streams.
    void sendRaw(const QByteArray& bytes);

    /// Sends the lines and brings the paper to the top of the next form, which is line 0 from then on.
    void eject();

private:
    struct Line {
        QByteArray text;
        /// By the column before which they are sent.
        std::map<int, QByteArray> controls;

        QByteArray bytes() const;
    };

    int linesUsed() const;
    QByteArray takeLines(int count);
    void reportNotReady();

    std::unique_ptr<PrintOutput> output_;
    QString name_;
    bool failed_ = false;
    std::map<int, Line> lines_;
    int line_ = 0;
    int column_ = 0;
    int formLength_ = 66;
    Advance advance_ = Advance::LineFeeds;
};

} // namespace korvel
