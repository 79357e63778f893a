/*
 * Builds each label layout as command text in a Stream, which handles line ends and cleans quoted
 * data, and converts the whole to bytes in one step at the end. The exported functions walk the
 * rows or numbers once and give each label its place across the media. In the EPL2 layouts with
 * several labels across, x carries that place from label to label, and a form is printed only when
 * another label needs the room or the input ends. Layout strings are sent as written.
 */
#include "stock/labels/label_streams.h"

#include "platform/value/picture.h"
#include "platform/value/text.h"

#include <QRegularExpression>

namespace korvel {
namespace {

constexpr QChar stx{2};

enum class Language { Epl2, Dpl, Ppla };

/// A text from the data, made safe to stand between the quotes of a field.
QString dataText(const QString& text, Language language)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar character : text) {
        // A line break in the data would end its command early, and STX opens commands in DPL and
        // PPLA.
        if (character.category() == QChar::Other_Control)
            continue;
        if (language == Language::Epl2 && (character == '\\' || character == '"'))
            safe += '\\';
        safe += character;
    }
    return safe;
}

/// A stream whose commands each begin on a new line, unless they say how they end.
class Stream {
public:
    explicit Stream(Language language) : language_{language} {}

    /// As it stands, with no line break before it.
    Stream& raw(const QString& text)
    {
        text_ += text;
        return *this;
    }
    /// On a new line.
    Stream& command(const QString& text) { return raw("\r\n" + text); }
    /// On a new line, with its data between double quotes.
    Stream& field(const QString& command, const QString& data) { return this->command(quoted(command, data)); }
    /// Ended by `end`, with no line break before it.
    Stream& endedCommand(const QString& text, QChar end) { return raw(text + end); }
    Stream& endedField(const QString& command, const QString& data, QChar end)
    {
        return endedCommand(quoted(command, data), end);
    }
    // For the DPL and PPLA streams, which append data to a command without quotes. The field
    // methods already clean theirs, and in EPL2 a second pass would double the escapes.
    QString safe(const QString& data) const { return dataText(data, language_); }

    QByteArray bytes() const { return toWindows1252(text_); }

private:
    QString quoted(const QString& command, const QString& data) const { return command + '"' + safe(data) + '"'; }

    Language language_;
    QString text_;
};

QString threeDigits(int x)
{
    return QString::number(x).rightJustified(3, '0');
}

QString singleBlanks(const QString& text)
{
    static const QRegularExpression runs{" {2,}"};
    return QString{text}.replace(runs, " ");
}

// The standard lot labels stand rotated, five across.
const QString lotStart = "N\nS2\nD5\nZT\nTTh:m:s:,+\nTDy2.mn.dd";
// addLotLabel takes 117 off x, so a step of 291 moves a net 174: labels start at 117, 291, 465,
// 639 and 813, and the next, 987, lies past the last column.
constexpr int firstLotColumn = 117, lastLotColumn = 813, lotStep = 291;
const QString lotRow = "219";

/// Moves `x` across the label as it goes.
void addLotLabel(Stream& stream, int& x, const Record& row)
{
    const bool controlsLot = row.integer("CONTROLELOTE") == 1;
    const QString code = row.text("CODPRO") + row.trimmed("LOTEINTERNO");
    const QString description = singleBlanks(row.text("DESCR"));

    stream.field("A" + threeDigits(x) + ",180,3,a,1,1,N,", row.text("CODPRO") + row.text("LOTEINTERNO"));
    x -= 43;
    // Five characters, such as a five-character CODPRO with a blank lot, take bar code selection
    // 3, and any other length takes 2. The lot is trimmed in this code, so padding neither counts
    // nor is encoded.
    const QString selection = code.size() == 5 ? "3" : "2";
    stream.field("B" + threeDigits(x) + "," + lotRow + ",3," + selection + ",2,4,47,N,", code);
    x -= 26;
    if (controlsLot)
        stream.field("A" + threeDigits(x) + "," + lotRow + ",3,a,1,1,N,", row.text("LOTE"));
    // x moves on even when no lot was printed, so the lines that follow keep their place.
    x -= 16;
    // x falls from line to line, so the rest of the description is written before its start: 30
    // characters give the last 10 here and the first 20 at the next column. Up to 20 leave this
    // field empty.
    stream.field("A" + threeDigits(x) + "," + lotRow + ",3,a,1,1,N,", description.mid(20));
    x -= 16;
    stream.field("A" + threeDigits(x) + "," + lotRow + ",3,a,1,1,N,", description.left(20));
    x -= 16;
    stream.field("A" + threeDigits(x) + "," + lotRow + ",3,a,1,1,N,", row.text("CODPRO"));
    stream.field("A" + threeDigits(x) + ",135,3,a,1,1,N,", row.text("UNID1"));
    if (controlsLot)
        stream.field("A" + threeDigits(x) + ",087,3,a,1,1,N,", row.date("VALIDADE").toShortText());
}

QString monthAndYear(Date date)
{
    if (date.isEmpty())
        return "  /    ";
    return QString{"%1/%2"}.arg(date.month(), 2, 10, QChar{'0'}).arg(date.year(), 4, 10, QChar{'0'});
}

// Writes one complete format per row, from clearing the buffer to its print command, so no row
// leans on the one before.
void addClientLotLabel(Stream& stream, const Record& row, bool isLast)
{
    const auto command = [&stream](const QString& text) { stream.endedCommand(text, '\n'); };
    const auto field = [&stream](const QString& text, const QString& data) { stream.endedField(text, data, '\n'); };
    // The cut comes before the trim, so leading blanks count towards the 12 characters. The bar
    // code below encodes this same text.
    const QString lot = row.text("LOTE").left(12).trimmed();
    const QString internalCode = row.text("CODINTERNO").left(8).trimmed();
    const Date expiry = row.date("VALIDADE");
    const QString manager = row.text("RESPONSAVELTECNICO");

    for (const char* start : {"N", "S2", "D10", "ZT", "TTh:m", "TDy2.mn.dd"})
        command(start);
    // JB turns off backing up the media to the top of the form and JF turns it on, so it stays off
    // until the last row.
    command(isLast ? "JF" : "JB");
    field("A30,4,0,f,1,1,N,", "Lote");
    field("A30,22,0,g,1,1,N,", lot);
    field("A148,2,0,f,1,1,N,", "Fabricação");
    field("A148,22,0,g,1,1,N,", monthAndYear(row.date("DATAFABRICACAO")));
    field("A294,4,0,f,1,1,N,", "Validade");
    field("A294,22,0,g,1,1,N,", expiry.isEmpty() ? "Indeterminada" : expiry.toShortText());
    field("A430,2,0,f,1,1,N,", "Código");
    field("A430,22,0,g,1,1,N,", internalCode);
    field("A512,2,0,f,1,1,N,", "Quantidade");
    field("A512,22,0,g,1,1,N,", formatPicture(row.number("QTDEITENSEMBALAGEM"), "999,999", ',').trimmed() + " PC");
    field("A14,43,0,g,1,1,N,", row.trimmed("DESCRCLASSEPROD"));
    field("A272,45,0,f,1,1,N,", row.trimmed("DESCR"));
    field("A14,63,0,f,1,1,N,", "Material de Fabricação -");
    field("A185,63,0,g,1,1,N,", row.text("TIPO").left(14));
    field("A315,63,0,f,1,1,N,", "Nº registro Anvisa -");
    field("A465,63,0,g,1,1,N,", row.text("MODELO").left(14));
    field("B16,87,0,3,2,4,65,B,", "0" + internalCode);
    field("B14,183,0,3,2,4,65,B,", lot);
    command("LO63,0,3,2");
    field("A384,95,0,f,1,1,N,", "Fabricante");
    field("A384,114,0,g,1,1,N,", row.text("RAZSOCFORNEC").left(31));
    field("A384,132,0,g,1,1,N,", row.text("CGCFORNEC").left(31));
    field("A384,166,0,f,1,1,N,", "Responsável Técnico");
    field("A384,187,0,g,1,1,N,", manager.left(35));
    // The name runs on to a second line: 50 characters print as 35 and 15, and what lies past 70
    // is dropped.
    field("A384,205,0,g,1,1,N,", manager.mid(35, 35));
    field("A384,233,0,g,1,1,N,", row.text("MENSAGEMETIQLOTE2").left(35));
    field("A14,280,0,g,1,1,N,", row.text("MENSAGEMETIQLOTE1").left(97));
    field("A14,297,0,g,1,1,N,", row.text("MENSAGEMETIQLOTE3").left(97));
    command("P" + QString::number(row.integer("QTDEAIMPRIMIR")));
}

} // namespace

QByteArray standardLotLabels(const Cursor& rows)
{
    Stream stream{Language::Epl2};
    stream.raw(lotStart);
    int x = firstLotColumn;
    for (const Row& row : rows) {
        for (std::int64_t copy = 0; copy < row.integer("QTDEAIMPRIMIR"); ++copy) {
            // Checked before a label is placed, not after: five labels leave x at 987 with the
            // form still open, and the closing P1 prints it without an empty form behind it.
            if (x > lastLotColumn) {
                stream.command("P1").raw("\n").command(lotStart);
                x = firstLotColumn;
            }
            addLotLabel(stream, x, row);
            x += lotStep;
        }
    }
    // x differs from its start only if a label was placed; without one, nothing is printed.
    if (x != firstLotColumn)
        stream.command("P1").raw("\n");
    return stream.bytes();
}

QByteArray beltrisLotLabels(const Cursor& rows)
{
    Stream stream{Language::Epl2};
    const std::vector<int> visible = rows.visibleRows();
    // Without a visible row there is no last one to compare with below.
    if (visible.empty())
        return {};
    for (const Row& row : rows)
        addClientLotLabel(stream, row, row.rowNumber() == visible.back());
    return stream.bytes();
}

QByteArray datamaxLabels(const QStringList& numbers)
{
    struct Place {
        QString format, barcode;
    };
    static const std::array<Place, 3> places{{{"111100000740134", "1D6404600030078"},
                                              {"111100000740438", "1D6404600030380"},
                                              {"111100000740741", "1D6404600030679"}}};
    Stream stream{Language::Dpl};
    // Seven numbers make three labels, of 3, 3 and 1: the inner loop also stops at the end of the
    // list.
    for (qsizetype first = 0; first < numbers.size(); first += std::ssize(places)) {
        stream.command(stx + QString{"L"}).command("H19").command("D1");
        for (qsizetype k = 0; k < std::ssize(places) && first + k < numbers.size(); ++k)
            stream.command(places[k].format).command(places[k].barcode + stream.safe(numbers[first + k]));
        stream.command("Q0001").command("E");
    }
    return stream.bytes();
}

QByteArray eltronLabels(const QStringList& numbers, int across)
{
    // With two across, x takes 210 and 460; otherwise 40, 305 and 570. `full` is the last place in
    // use, so a larger x means that the label is complete.
    const int start = across == 2 ? 210 : 40;
    const int step = across == 2 ? 250 : 265;
    const int full = across == 2 ? 460 : 570;

    Stream stream{Language::Epl2};
    stream.raw("N");
    int x = start;
    for (const QString& number : numbers) {
        if (x > full) {
            stream.command("P1").raw("\n").command("N");
            x = start;
        }
        stream.field("B" + QString::number(x) + ",25,0,1,1,3,80,B,", number);
        x += step;
    }
    stream.command("P1").raw("\n");
    return stream.bytes();
}

QByteArray argoxLabels(const QStringList& numbers)
{
    static const std::array<QString, 3> textColumns{"0030", "0165", "0300"}, barcodeColumns{"0040", "0175", "0310"};
    Stream stream{Language::Ppla};
    const auto command = [&stream](const QString& text) { stream.endedCommand(text, '\r'); };
    const auto header = [&command] {
        // STX L switches the printer to reading a label format, so PC, A2 and D11 must come after
        // it.
        for (const QString& text : {stx + QString{"qA"}, stx + QString{"c0000"}, stx + QString{"V0"},
                                    stx + QString{"L"}, QString{"PC"}, QString{"A2"}, QString{"D11"}})
            command(text);
    };

    header();
    for (qsizetype n = 0; n < numbers.size(); ++n) {
        const auto k = n % 3;
        command("40230000015" + textColumns[k] + "TESTED BOX");
        command("1D420500015" + barcodeColumns[k] + stream.safe(numbers[n].trimmed()));
        // Each E is followed by a new header, so a format is open whenever the loop ends. Four
        // numbers give a label of three, a label of one, and a header that the final E closes.
        if (k == 2 || n == numbers.size() - 1) {
            command("E");
            header();
        }
    }
    command("E");
    return stream.bytes();
}

} // namespace korvel
