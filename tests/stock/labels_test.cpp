/*
 * Compares label streams byte for byte with streams written out by hand. Imprime_Etiqueta_Lote_NF
 * turns the rows of a named cursor into lot labels, in the standard or the customer's layout, and
 * fGerarEtiqueta turns serial numbers into barcode labels for a printer model. The fixture reads
 * results back from the port's spool folder or from files in the working folder. Where a dialog is
 * asked, its answer chooses between port and file, and its settings stay in the workstation for
 * later calls.
 */
#include "datalayer/printers.h"
#include "platform/print/print_output.h"
#include "stock/labels/labels.h"
#include "support/store/store_test.h"

#include <QDir>

namespace korvel::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// The expected streams are worked out from the printers' command languages. Each command of the standard lot layout
// and of the barcode streams begins with CR LF; those of the customer's lot layout end with LF alone, and those of
// PPLA with CR alone.

Cursor standardRows()
{
    // The three rows cover the three paths: a quantity of 0 that must not print, a product with
    // lot control, and one without lot, expiry or lot control.
    Cursor rows{Columns{Column::text("CODPRO", 5), Column::text("LOTEINTERNO", 8), Column::number("CONTROLELOTE", 1),
                        Column::text("LOTE", 6), Column::text("DESCR", 40), Column::text("UNID1", 2),
                        Column::dateTime("VALIDADE"), Column::number("QTDEAIMPRIMIR", 4)}};
    rows.append({{"CODPRO", "00019"}, {"DESCR", "NOT PRINTED"}, {"QTDEAIMPRIMIR", 0}});
    // The description carries what the layout must clean: runs of blanks, a quote and a line
    // break. Cleaned, it reads PARAFUSO SEXTAVADO 1/4" ZINCADO; its first 20 characters end at the
    // 1, and the rest goes to the second line.
    rows.append({{"CODPRO", "00031"},
                 {"LOTEINTERNO", "000012"},
                 {"CONTROLELOTE", 1},
                 {"LOTE", "L-77"},
                 {"DESCR", "PARAFUSO  SEXTAVADO   1/4\" ZINC\nADO"},
                 {"UNID1", "UN"},
                 {"VALIDADE", DateTime{Date{2026, 3, 31}, 10, 30}},
                 {"QTDEAIMPRIMIR", 1}});
    rows.append({{"CODPRO", "00040"}, {"DESCR", "COLA\\BRANCA"}, {"UNID1", "CX"}, {"QTDEAIMPRIMIR", 1}});
    return rows;
}

// The second label repeats the first one's positions 174 further on: 117 becomes 291 and 16
// becomes 190. With lot control the barcode joins product and lot, 00031 and 000012; without it,
// only 00040 is coded, and the fourth barcode value changes from 2 to 3. The lot and expiry
// commands are then left out, but the empty second description line is still sent. The text above
// the barcode is padded to 13, the widths 5 and 8 of its two columns. Quotes and backslashes
// inside texts get a backslash.
const QByteArray standardStream = "N\nS2\nD5\nZT\nTTh:m:s:,+\nTDy2.mn.dd"
                                  "\r\nA117,180,3,a,1,1,N,\"00031000012  \""
                                  "\r\nB074,219,3,2,2,4,47,N,\"00031000012\""
                                  "\r\nA048,219,3,a,1,1,N,\"L-77  \""
                                  "\r\nA032,219,3,a,1,1,N,\"/4\\\" ZINCADO \""
                                  "\r\nA016,219,3,a,1,1,N,\"PARAFUSO SEXTAVADO 1\""
                                  "\r\nA000,219,3,a,1,1,N,\"00031\""
                                  "\r\nA000,135,3,a,1,1,N,\"UN\""
                                  "\r\nA000,087,3,a,1,1,N,\"31/03/26\""
                                  "\r\nA291,180,3,a,1,1,N,\"00040        \""
                                  "\r\nB248,219,3,3,2,4,47,N,\"00040\""
                                  "\r\nA206,219,3,a,1,1,N,\"\""
                                  "\r\nA190,219,3,a,1,1,N,\"COLA\\\\BRANCA \""
                                  "\r\nA174,219,3,a,1,1,N,\"00040\""
                                  "\r\nA174,135,3,a,1,1,N,\"CX\""
                                  "\r\nP1\n";

// Several values are longer than their place on the label, so the expected stream shows each cut.
// The lot is trimmed and then cut to 10 characters, "LOTE 77889". The internal code is cut to 8,
// "00123456", and gets one more zero in front in its barcode. The responsible person's text fills
// two lines of 35, and its 71st character is lost.
Cursor clientRows(int count)
{
    Cursor rows{Columns{Column::text("LOTE", 16), Column::date("DATAFABRICACAO"), Column::date("VALIDADE"),
                        Column::text("CODINTERNO", 16), Column::number("QTDEITENSEMBALAGEM", 7),
                        Column::text("DESCRCLASSEPROD", 20), Column::text("DESCR", 40), Column::text("TIPO", 30),
                        Column::text("MODELO", 11), Column::text("RAZSOCFORNEC", 60), Column::text("CGCFORNEC", 18),
                        Column::text("RESPONSAVELTECNICO", 80), Column::text("MENSAGEMETIQLOTE1", 9),
                        Column::text("MENSAGEMETIQLOTE2", 10), Column::text("MENSAGEMETIQLOTE3", 5),
                        Column::number("QTDEAIMPRIMIR", 4)}};
    // VALIDADE and MENSAGEMETIQLOTE3 are left unset on purpose: the first prints as
    // "Indeterminada", the second as the five blanks of its column.
    for (int row = 0; row < count; ++row)
        rows.append({{"LOTE", "  LOTE 778899001"},
                     {"DATAFABRICACAO", Date{2025, 2, 14}},
                     {"CODINTERNO", "0012345678"},
                     {"QTDEITENSEMBALAGEM", 1500},
                     {"DESCRCLASSEPROD", "  ORTOPEDIA"},
                     {"DESCR", " PLACA 3,5\" TITANIO"},
                     {"TIPO", u"AÇO INOXIDÁVEL 316L"_s},
                     {"MODELO", "80012340001"},
                     {"RAZSOCFORNEC", "IMPLANTES DO BRASIL INDUSTRIA E COMERCIO LTDA"},
                     {"CGCFORNEC", "12.345.678/0001-90"},
                     {"RESPONSAVELTECNICO", "FARM. RESP. ANA PAULA MOREIRA LIMA CRF-SP 45.678 CONTATO (11) 5555-0101"},
                     {"MENSAGEMETIQLOTE1", "USO UNICO"},
                     {"MENSAGEMETIQLOTE2", "ESTERIL"},
                     {"QTDEAIMPRIMIR", 3}});
    return rows;
}

/// One row, the last: "JF". Texts are in Windows-1252; those that are not trimmed keep the blanks of their column.
const QByteArray clientStream = "N\nS2\nD10\nZT\nTTh:m\nTDy2.mn.dd\nJF\n"
                                "A30,4,0,f,1,1,N,\"Lote\"\n"
                                "A30,22,0,g,1,1,N,\"LOTE 77889\"\n"
                                "A148,2,0,f,1,1,N,\"Fabrica\xE7\xE3o\"\n"
                                "A148,22,0,g,1,1,N,\"02/2025\"\n"
                                "A294,4,0,f,1,1,N,\"Validade\"\n"
                                "A294,22,0,g,1,1,N,\"Indeterminada\"\n"
                                "A430,2,0,f,1,1,N,\"C\xF3"
                                "digo\"\n"
                                "A430,22,0,g,1,1,N,\"00123456\"\n"
                                "A512,2,0,f,1,1,N,\"Quantidade\"\n"
                                "A512,22,0,g,1,1,N,\"1.500 PC\"\n"
                                "A14,43,0,g,1,1,N,\"ORTOPEDIA\"\n"
                                "A272,45,0,f,1,1,N,\"PLACA 3,5\\\" TITANIO\"\n"
                                "A14,63,0,f,1,1,N,\"Material de Fabrica\xE7\xE3o -\"\n"
                                "A185,63,0,g,1,1,N,\"A\xC7O INOXID\xC1VEL\"\n"
                                "A315,63,0,f,1,1,N,\"N\xBA registro Anvisa -\"\n"
                                "A465,63,0,g,1,1,N,\"80012340001\"\n"
                                "B16,87,0,3,2,4,65,B,\"000123456\"\n"
                                "B14,183,0,3,2,4,65,B,\"LOTE 77889\"\n"
                                "LO63,0,3,2\n"
                                "A384,95,0,f,1,1,N,\"Fabricante\"\n"
                                "A384,114,0,g,1,1,N,\"IMPLANTES DO BRASIL INDUSTRIA E\"\n"
                                "A384,132,0,g,1,1,N,\"12.345.678/0001-90\"\n"
                                "A384,166,0,f,1,1,N,\"Respons\xE1vel T\xE9"
                                "cnico\"\n"
                                "A384,187,0,g,1,1,N,\"FARM. RESP. ANA PAULA MOREIRA LIMA \"\n"
                                "A384,205,0,g,1,1,N,\"CRF-SP 45.678 CONTATO (11) 5555-010\"\n"
                                "A384,233,0,g,1,1,N,\"ESTERIL   \"\n"
                                "A14,280,0,g,1,1,N,\"USO UNICO\"\n"
                                "A14,297,0,g,1,1,N,\"     \"\n"
                                "P3\n";

/// The bytes with their line ends and other control characters spelled out, one command to a line, so that a failure
/// shows where the streams part.
std::string visible(const QByteArray& bytes)
{
    std::string shown;
    // The casts are needed where char is signed: 0xE7 would be negative there, fall below 0x20 and
    // be formatted as a negative number. With them it is shown as <e7>, and 0x02 as <02>.
    for (const char byte : bytes) {
        if (byte == '\r')
            shown += "<CR>";
        else if (byte == '\n')
            shown += "<LF>\n";
        else if (static_cast<unsigned char>(byte) < 0x20 || static_cast<unsigned char>(byte) >= 0x7F)
            shown += QString{"<%1>"}.arg(static_cast<unsigned char>(byte), 2, 16, QChar{'0'}).toStdString();
        else
            shown += byte;
    }
    return shown;
}

class LabelsTest : public StoreTest {
protected:
    // Device "P" sends labels to the port, so tests that ask no dialog can read them with lastJob.
    LabelsTest() { ws.printing.mdisp = "P"; }

    /// The bytes of the latest job on a port, or of a file of the working folder.
    QByteArray lastJob(const QString& port)
    {
        // Jobs are sorted by name and the last is taken, so this relies on later jobs having names
        // that sort later. A port without jobs gives an empty array, which the tests use to show
        // that nothing was printed.
        const QFileInfoList jobs = QDir{spoolFolder(store.folder(), port)}.entryInfoList(QDir::Files, QDir::Name);
        return jobs.isEmpty() ? QByteArray{} : contentOf(jobs.back().filePath());
    }
    QByteArray contentOf(const QString& name)
    {
        QFile file{ws.path(name)};
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
    }

    // Takes the rows by value, so a test can change its own cursor and print again. The area
    // "curEtiq" is opened anew on each call without being closed in between.
    bool printLots(Cursor rows, const QString& customer = {})
    {
        ws.areas.open("curEtiq", std::move(rows));
        return Imprime_Etiqueta_Lote_NF(ws, "curEtiq", false, customer);
    }
};

TEST_F(LabelsTest, LotLabelsReachThePortByteForByte)
{
    ASSERT_TRUE(printLots(standardRows()));
    EXPECT_EQ(visible(lastJob("PRN")), visible(standardStream));
    // The stream that went to the port is also left in ArqEtiq.tmp in the working folder.
    EXPECT_EQ(visible(contentOf("ArqEtiq.tmp")), visible(standardStream));

    // The blanks around the name and its mixed case do not matter; other tests pass it in capitals
    // and in small letters.
    ASSERT_TRUE(printLots(clientRows(1), "  Beltris "));
    EXPECT_EQ(visible(lastJob("PRN")), visible(clientStream));
}

TEST_F(LabelsTest, FiveStandardLabelsGoAcrossEachPrint)
{
    // Reduces a stream to its structure: N where a form starts, the position of each label's first
    // text, and P1 where a form is printed. Only the first text of a label has 180 as its second
    // coordinate, so each label is counted once. One group at most is filled per match, so joining
    // the three gives just that one.
    const auto placesAndPrints = [](const QByteArray& stream) {
        QStringList found;
        static const QRegularExpression wanted{"^(A\\d{3}),180|^(P1)$|^(N)$"};
        for (const QString& line : QString::fromLatin1(stream).split(QRegularExpression{"\r\n|\n"}))
            if (const QRegularExpressionMatch match = wanted.match(line); match.hasMatch())
                found << match.captured(1) + match.captured(2) + match.captured(3);
        return found;
    };

    Cursor rows = standardRows();
    rows.goBottom();
    // One label of 00031 and six of 00040 make seven: five fill the first form at 117, 291, 465,
    // 639 and 813, and two go on a second.
    rows.set("QTDEAIMPRIMIR", 6);
    ASSERT_TRUE(printLots(rows));
    EXPECT_EQ(placesAndPrints(lastJob("PRN")),
              QStringList({"N", "A117", "A291", "A465", "A639", "A813", "P1", "N", "A117", "A291", "P1"}));

    // When no row has a quantity the call still succeeds, but it sends just the opening commands,
    // with no label and no P1.
    for (const Row& row : rows)
        rows.setAt(row.rowNumber(), "QTDEAIMPRIMIR", 0);
    ASSERT_TRUE(printLots(rows));
    EXPECT_EQ(visible(lastJob("PRN")), visible("N\nS2\nD5\nZT\nTTh:m:s:,+\nTDy2.mn.dd"));
}

TEST_F(LabelsTest, EachRowOfTheCustomerLayoutIsAFormatAndOnlyTheLastEndsTheBatch)
{
    ASSERT_TRUE(printLots(clientRows(2), "BELTRIS"));
    const QByteArray stream = lastJob("PRN");
    EXPECT_EQ(stream.count("\nJB\n"), 1);
    // The body is taken from after the "JF\n" of the single-row stream, hence the 3, so the last
    // of two rows must match a row printed alone. The row before it carries JB instead.
    EXPECT_TRUE(stream.endsWith("\nJF\n" + clientStream.mid(clientStream.indexOf("JF\n") + 3)));
    EXPECT_FALSE(stream.contains('\r'));

    Cursor undated = clientRows(1);
    // Turns the dates of the other tests round. A missing manufacturing date leaves the blanks and
    // slash of its month and year, while a given expiry replaces "Indeterminada" with day, month
    // and year.
    undated.set({{"DATAFABRICACAO", Date{}}, {"VALIDADE", Date{2027, 1, 5}}});
    ASSERT_TRUE(printLots(undated, "beltris"));
    EXPECT_TRUE(lastJob("PRN").contains("A148,22,0,g,1,1,N,\"  /    \"\nA294,4,0,f,1,1,N,\"Validade\"\n"
                                        "A294,22,0,g,1,1,N,\"05/01/27\"\n"));
}

TEST_F(LabelsTest, NothingPrintableGivesFalse)
{
    prompts.allow("Não foi possível fazer a impressão.");
    ws.areas.open("vazio", Cursor{Columns{Column::text("CODPRO", 5)}});
    // No name, a blank name, an unknown cursor and a cursor without rows each give false and one
    // message, which makes the four prompts counted below.
    for (const char* name : {"", "   ", "naoexiste", "vazio"})
        EXPECT_FALSE(Imprime_Etiqueta_Lote_NF(ws, name)) << name;
    EXPECT_EQ(prompts.shown.size(), 4U);

    // A customer without a layout of its own gets false; the standard layout is not used in its
    // place.
    EXPECT_FALSE(printLots(standardRows(), "outro cliente"));
    EXPECT_TRUE(lastJob("PRN").isEmpty());

    store.setPrinterReady("PRN", false);
    EXPECT_FALSE(printLots(standardRows()));
}

TEST_F(LabelsTest, TheCursorKeepsItsRowAndTheSelectionStays)
{
    ws.areas.open("outro", Cursor{Columns{Column::text("X", 1)}});
    Cursor& rows = ws.areas.open("curEtiq", standardRows());
    // Printing has to walk the rows, so the cursor is put on row 2 with another area selected, and
    // both must be as before afterwards. The alias is also found in capitals.
    rows.goTo(2);
    ws.areas.select("outro");
    ASSERT_TRUE(Imprime_Etiqueta_Lote_NF(ws, "CURETIQ"));
    EXPECT_EQ(rows.rowNumber(), 2);
    EXPECT_EQ(ws.areas.selectedAlias(), "outro");
}

TEST_F(LabelsTest, TheChosenOutputDecidesWhereLabelsGo)
{
    std::vector<LabelOutputRequest> asked;
    QString device = "A";
    bool printIt = true;
    // Stands in for the user's answer. device and printIt are captured by reference, so changing
    // them later changes the next answer; the requests are copied for checking after the call.
    ws.component<LabelOutputDialog>().ask = [&](Workstation& desk, const LabelOutputRequest& request) {
        asked.push_back(request);
        desk.printing.mdisp = device;
        desk.printing.marqsaida = "etiquetas.txt";
        return printIt;
    };
    ws.areas.open("curEtiq", standardRows());

    ASSERT_TRUE(Imprime_Etiqueta_Lote_NF(ws, "curEtiq", true));
    // Device "A" writes the same bytes to the chosen file, and the port receives nothing.
    EXPECT_EQ(visible(contentOf("etiquetas.txt")), visible(standardStream));
    EXPECT_TRUE(lastJob("PRN").isEmpty());
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].option, "EtqPLote");
    EXPECT_EQ(asked[0].module, "cad");
    EXPECT_EQ(asked[0].title, u"Impressão de Etiquetas"_s);
    EXPECT_TRUE(asked[0].skipReportSetUp);

    // The dialog sets the device even when it then refuses. The next call does not ask, and prints
    // to the port because "P" has stayed in the workstation's settings.
    device = "P";
    printIt = false;
    EXPECT_FALSE(Imprime_Etiqueta_Lote_NF(ws, "curEtiq", true));
    EXPECT_TRUE(lastJob("PRN").isEmpty());
    EXPECT_TRUE(Imprime_Etiqueta_Lote_NF(ws, "curEtiq", false));
    EXPECT_EQ(visible(lastJob("PRN")), visible(standardStream));
}

TEST_F(LabelsTest, BarcodeLabelsInEachLanguage)
{
    const QStringList four{"SN0001", "SN0002", "SN0003", "SN0004"};
    const QByteArray dplLabel = "\r\n\x02L\r\nH19\r\nD1";
    // The literal is split after \x02 because the c that follows is a hexadecimal digit and would
    // be read as part of the escape.
    const QByteArray pplaHeader = "\x02qA\r\x02"
                                  "c0000\r\x02V0\r\x02L\rPC\rA2\rD11\r";
    // across is the value stored in QUANT_ETIQUETA_CODIGO_BARRA before the call, and port is where
    // the job is looked for.
    struct Case {
        QString model;
        QStringList numbers;
        int across;
        QString port;
        QByteArray expected;
    };
    // Four numbers at three to a form leave one for a second form, so full and partial forms are
    // both covered. With two across, the barcodes start at 210 and 460; with three, at 40, 305 and
    // 570. The number with a quote, backslash and line break must come out escaped and on one
    // line, or its P9 would start a command line of its own. The PPLA case drops outer blanks and
    // the control character, and ends with one more header and an E that hold no label.
    const std::vector<Case> cases{
        {"DATAMAX", four, 0, "PRN",
         dplLabel +
             "\r\n111100000740134\r\n1D6404600030078SN0001\r\n111100000740438\r\n1D6404600030380SN0002"
             "\r\n111100000740741\r\n1D6404600030679SN0003\r\nQ0001\r\nE" +
             dplLabel + "\r\n111100000740134\r\n1D6404600030078SN0004\r\nQ0001\r\nE"},
        {"ELTRON", four.mid(0, 3), 2, "PRN",
         "N\r\nB210,25,0,1,1,3,80,B,\"SN0001\"\r\nB460,25,0,1,1,3,80,B,\"SN0002\"\r\nP1\n\r\nN"
         "\r\nB210,25,0,1,1,3,80,B,\"SN0003\"\r\nP1\n"},
        {"ELTRON", four, 3, "PRN",
         "N\r\nB40,25,0,1,1,3,80,B,\"SN0001\"\r\nB305,25,0,1,1,3,80,B,\"SN0002\"\r\nB570,25,0,1,1,3,80,B,\"SN0003\""
         "\r\nP1\n\r\nN\r\nB40,25,0,1,1,3,80,B,\"SN0004\"\r\nP1\n"},
        {"ELTRON", {"12\"A\\B\r\nP9"}, 3, "PRN", "N\r\nB40,25,0,1,1,3,80,B,\"12\\\"A\\\\BP9\"\r\nP1\n"},
        {"ARGOX",
         {" SN0001 ", "SN0002", "SN0003",
          "SN\x02"
          "0004"},
         0,
         "LPT1",
         pplaHeader +
             "402300000150030TESTED BOX\r1D4205000150040SN0001\r402300000150165TESTED BOX\r"
             "1D4205000150175SN0002\r402300000150300TESTED BOX\r1D4205000150310SN0003\rE\r" +
             pplaHeader + "402300000150030TESTED BOX\r1D4205000150040SN0004\rE\r" + pplaHeader + "E\r"},
    };

    QDir{}.mkpath(spoolFolder(store.folder(), "LPT1"));
    ws.program.sistema = "cad";
    for (const Case& test : cases) {
        store.setParameter("QUANT_ETIQUETA_CODIGO_BARRA", test.across);
        // The origin has to suit the model, since other pairs print nothing, as the next test
        // shows.
        fGerarEtiqueta(ws, test.model == "DATAMAX" ? "SistUsua" : u"Orçamento"_s, test.model, test.numbers);
        EXPECT_EQ(visible(lastJob(test.port)), visible(test.expected)) << test.model.toStdString() << test.across;
    }
    // The PPLA stream has a working file of its own, so ArqEtiq.tmp still holds the case before
    // it.
    EXPECT_EQ(visible(contentOf("EtqArgox.tmp")), visible(cases.back().expected));
    EXPECT_EQ(visible(contentOf("ArqEtiq.tmp")), visible(cases[3].expected));
}

TEST_F(LabelsTest, OnlyTheServedPairsPrintAndACancelledChoicePrintsNothing)
{
    // Each model here, apart from the unknown one, prints under the other origin, so it is the
    // pair that is turned down. No spool job and no working file may be left, either by these
    // calls or by the cancelled dialog.
    for (const auto& [origin, model] : std::vector<std::pair<QString, QString>>{
             {u"Orçamento"_s, "DATAMAX"}, {"SistUsua", "ELTRON"}, {"SistUsua", "ARGOX"}, {u"Orçamento"_s, "ZEBRA"}})
        fGerarEtiqueta(ws, origin, model, {"SN0001"});
    ws.component<LabelOutputDialog>().ask = [](Workstation&, const LabelOutputRequest&) { return false; };
    fGerarEtiqueta(ws, "SistUsua", "DATAMAX", {"SN0001"});
    EXPECT_TRUE(lastJob("PRN").isEmpty());
    EXPECT_FALSE(QFile::exists(ws.path("ArqEtiq.tmp")));
}

} // namespace
} // namespace korvel::test
