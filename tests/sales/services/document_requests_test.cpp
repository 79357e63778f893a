/*
 * Sends print requests to a branch's folder, either as a bare .REQ file or packed with the quote's
 * data files in a .GER archive, and unpacks such archives again. A request for a quote first runs
 * the data program, which here is the replaceable function `collect`; it leaves its files on disk
 * and their names in RequestInHand. The tests then look at which files are left in the request and
 * temporary folders, and at what is shown or returned when a step fails.
 */
#include "sales/requests/archives.h"
#include "sales/requests/document_requests.h"
#include "sales/services/services_test.h"
#include "shell/program/outside_programs.h"

#include <QProcess>

namespace korvel::test {
namespace {

using testing::MatchesRegex;

/// The folders have blanks in their names. The quote's data program writes the files of `data`.
class DocumentRequestsTest : public SalesServiceTest {
protected:
    DocumentRequestsTest()
    {
        for (const char* name : {"req 01", "req 02", "temp files"})
            QDir{ws.folder}.mkdir(name);
        // One folder is given as a full path and the other relative to the working folder with a
        // closing backslash; both forms must work. The blank at the end of TMP is there for the
        // same reason.
        store.setParameter("PASTA_REQ_IMPRESSAO", ws.path("req 01"), headOffice);
        store.setParameter("PASTA_REQ_IMPRESSAO", "req 02\\", campinas);
        qputenv("TMP", ws.path("temp files ").toLocal8Bit());
        // The program calls whatever `collect` holds at that moment, so a test can replace it
        // after the fixture is built.
        ws.component<OutsidePrograms>().add("OrcROrcZIP", [this](const OutsidePrograms::Arguments&) { collect(); });
    }
    ~DocumentRequestsTest() override { qputenv("TMP", formerTmp_); }

    void write(const QString& name, const QByteArray& text)
    {
        QFile file{ws.path(name)};
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray read(const QString& name)
    {
        QFile file{ws.path(name)};
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
    }
    // QDir sorts the names by default, so tests can compare them in order.
    std::vector<std::string> filesIn(const QString& folder)
    {
        std::vector<std::string> names;
        for (const QString& name : QDir{ws.path(folder)}.entryList(QDir::Files))
            names.push_back(name.toStdString());
        return names;
    }
    void answerWith(const QString& files) { ws.component<RequestInHand>().dataFiles = files; }

    // The list mixes a full path with a relative one and has blanks around the comma, all of which
    // must be understood.
    std::function<void()> collect = [this] {
        write("temp files/head.dat", "head;");
        write("item rows.dat", "items;");
        answerWith(ws.path("temp files/head.dat") + " , item rows.dat");
    };
    DocumentRequest quote{.number = 1001, .documentType = "010", .origin = "002"};

private:
    // Initialized before the constructor's body changes TMP. The variable belongs to the whole
    // process, so the destructor puts it back for later tests.
    const QByteArray formerTmp_ = qgetenv("TMP");
};

TEST_F(DocumentRequestsTest, ArchiveOfDataAndRequestReachesTheBranch)
{
    EXPECT_EQ(arquivorequisicao(ws, quote), "");

    const auto sent = filesIn("req 01");
    ASSERT_THAT(sent, ElementsAre(MatchesRegex("2025310_[0-9A-Z]{9}5070900001\\.GER")));
    EXPECT_THAT(filesIn("temp files"), IsEmpty());
    EXPECT_FALSE(QFile::exists(ws.path("item rows.dat")));

    const QString archive = QString::fromStdString(sent[0]);
    const QString request = archive.chopped(3) + "REQ";
    const QByteArray lines = "000000\r\n001010\r\n002   01\r\n0030021001\r\n004   ADMIN\r\n005   7\r\n999999\r\n";
    // The masks leave out the second data file, which shows that only matching entries are
    // unpacked.
    EXPECT_TRUE(DescompactarZIP(ws, "req 01\\", archive, "*.REQ, head.dat", "out"));
    EXPECT_THAT(filesIn("out"), ElementsAre(request.toStdString(), "head.dat"));
    EXPECT_EQ(read("out/" + request), lines);

    // An unpacker that is not ours.
    QProcess unzip;
    // With -p the entries come out one after another without their names, so one comparison covers
    // the contents of all three. They are stored by bare name, without the folder they came from.
    unzip.start("unzip", {"-p", ws.path("req 01/" + archive), "head.dat", "item rows.dat", request});
    ASSERT_TRUE(unzip.waitForFinished()) << "unzip must be installed";
    EXPECT_EQ(unzip.readAllStandardOutput(), "head;items;" + lines);
}

TEST_F(DocumentRequestsTest, RequestGoesToTheBranchOfItsOrder)
{
    store.run("insert into VENDASSCAD (NUMORD, NUMPED) values (8001, 1007), (8002, 1006)");
    struct Case {
        int number;
        const char* origin;
        const char* folder;
    };
    // With origin 002 the number is that of an order; with 004 it is looked up as the NUMORD of a
    // sale. So 8002 goes to the first folder, although its order 1006, asked for directly, goes to
    // the second.
    for (const auto& [number, origin, folder] : {Case{1007, "002", "req 02"},
                                                 {1006, "002", "req 02"},
                                                 {4, "002", "req 01"},
                                                 {8001, "004", "req 02"},
                                                 {8002, "004", "req 01"}}) {
        const std::size_t before = filesIn(folder).size();
        arquivorequisicao(ws, {.number = number, .documentType = "006", .origin = origin});
        EXPECT_EQ(filesIn(folder).size(), before + 1) << number;
    }
    EXPECT_THAT(filesIn("req 02"), testing::Each(testing::EndsWith(".REQ")));
}

TEST_F(DocumentRequestsTest, RequestGoesAloneWhenThereIsNoArchive)
{
    // A program that names no files and one that names a missing file both end with the bare
    // request in the folder and nothing left in the temporary one.
    collect = [] {};
    prompts.expect("Não foi possível coletar dados para a emissão de documento do pedido 1001\rA impressão será feita");
    arquivorequisicao(ws, quote);

    collect = [this] { answerWith("missing.dat"); };
    quote.silent = true;
    prompts.expect("Ocorreu um erro na geração do arquivo 2025310_");
    EXPECT_TRUE(arquivorequisicao(ws, quote).startsWith("Não foi possível gerar o arquivo ZIP"));

    EXPECT_THAT(filesIn("req 01"), ElementsAre(testing::EndsWith(".REQ"), testing::EndsWith(".REQ")));
    EXPECT_THAT(filesIn("temp files"), IsEmpty());
}

TEST_F(DocumentRequestsTest, RequestThatCannotArriveIsReportedAndKept)
{
    const QString noFolder = "Não existe o diretório para geração de requisição. A requisição não será gerada!";
    // The folder vanishes only after the data has been collected. The former function is copied
    // into the capture, since calling `collect` by name here would call this new one again.
    collect = [this, usual = collect] {
        usual();
        QDir{ws.folder}.rmdir("req 01");
    };
    prompts.expect(noFolder);
    arquivorequisicao(ws, quote);

    // A silent request returns the message that would otherwise be shown in a box.
    quote.silent = true;
    EXPECT_EQ(arquivorequisicao(ws, quote), noFolder);
    store.setParameter("PASTA_REQ_IMPRESSAO", "", headOffice);
    EXPECT_EQ(arquivorequisicao(ws, quote), noFolder);
    EXPECT_THAT(filesIn("temp files"), ElementsAre(testing::EndsWith(".GER")));
}

TEST_F(DocumentRequestsTest, UnpackingTrustsNoArchive)
{
    prompts.expect("Arquivo req 01/a.GER não existe");
    EXPECT_FALSE(DescompactarZIP(ws, "req 01/", "a.GER", "", "out"));
    write("req 01/a.GER", "no archive");
    prompts.expect("Ocorreu um erro na descompactação do arquivo a.GER");
    EXPECT_FALSE(DescompactarZIP(ws, "req 01/", "a.GER", "", "out"));

    // The entry's name is replaced by one of the same seven characters, so the lengths and offsets
    // inside the archive still hold. Its folder part must be dropped, and the file lands in the
    // target folder.
    write("xxxfile", "text");
    ASSERT_TRUE(CriarZip(ws, "xxxfile", "req 01/", "b.GER"));
    write("req 01/b.GER", read("req 01/b.GER").replace("xxxfile", "../file"));
    EXPECT_TRUE(DescompactarZIP(ws, "req 01/", "b.GER", "", "out"));
    EXPECT_THAT(filesIn("out"), ElementsAre("file"));
}

} // namespace
} // namespace korvel::test
