/*
 * Checks how a profile with sections is read, changed and written, and which folder it lies in.
 * profileOf() puts exact bytes into a temporary file and reads them back, so each test controls
 * line ends and encoding itself.
 */
#include "platform/system/profile.h"
#include "support/printing.h"

namespace korvel {
namespace {

class ProfileTest : public testing::Test {
protected:
    Profile profileOf(const QByteArray& bytes)
    {
        QFile file{path};
        EXPECT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
        file.close();
        return Profile::read(path);
    }

    QTemporaryDir folder;
    // Initialized from the folder, which therefore has to be declared first.
    QString path = folder.filePath("vantrel.ini");
};

TEST_F(ProfileTest, ReadsValuesAsTheyAreTypedByHand)
{
    const Profile profile = profileOf("Solto=1\r\n [ opcoes ] \r\n;Logotipo=velho\r\n bancounico = Sim \r\nSomErro=\r\n"
                                      "BancoUnico=N\r\nLogotipo=\"c:\\logo; 1.bmp\"\r\n[hv]\nOdbc=DSN=a;UID=b");
    // The first of two equal keys wins, and neither case nor surrounding blanks matter.
    EXPECT_EQ(profile.value("Opcoes", "BancoUnico", "N"), "Sim");
    // The commented line is skipped, but a semicolon within the quotes belongs to the value.
    EXPECT_EQ(profile.value("Opcoes", "Logotipo"), "c:\\logo; 1.bmp");
    // A key with nothing after it gives an empty text; the default is for a key missing from that
    // section.
    EXPECT_EQ(profile.value("Opcoes", "SomErro", "padrão"), "");
    EXPECT_EQ(profile.value("Opcoes", "Odbc", "padrão"), "padrão");
    EXPECT_EQ(profile.value("hv", "Odbc"), "DSN=a;UID=b");
    // A limit of 2 leaves one character, so the limit is one more than the length it allows.
    EXPECT_EQ(profile.value("Opcoes", "BancoUnico", "N", 2), "S");
    EXPECT_EQ(Profile::read(folder.filePath("none.ini")).value("Korvel", "Servidor", "SQLSERVER", 30), "SQLSERVER");
}

TEST_F(ProfileTest, ReadsAccentsInEitherEncoding)
{
    // UTF-8 without and with its byte order mark, then one byte per character: C3 followed by a
    // plain O is not valid UTF-8, so it is read as Ã.
    for (const char* bytes : {"[a]\nb=JOÃO", "\xEF\xBB\xBF[a]\nb=JOÃO", "[a]\nb=JO\xC3O"})
        EXPECT_EQ(profileOf(bytes).value("a", "b"), "JOÃO");
    EXPECT_EQ(profileOf("[a]\nb=JOS\xC9").value("a", "b"), "JOSÉ");
}

TEST_F(ProfileTest, WritesForItsOwnerOnlyAndLetsNoValueAddAKey)
{
    Profile profile = profileOf("[a]\nx=1\n[b]\ny=2");
    // Finds section and key in spite of the case, so no second section appears below.
    profile.set("A", "X", "'São'");
    profile.set("a", "z", "3");
    ASSERT_TRUE(profile.write(path));
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    profile.set("a", "z", "4\n[c]\nw=5");
    // The line breaks would start a new section. Nothing is written, and the file still has the 3
    // from before.
    EXPECT_FALSE(profile.write(path));

    const Profile again = Profile::read(path);
    EXPECT_EQ(again.sections(), (QStringList{"a", "b"}));
    EXPECT_EQ(again.value("a", "x") + again.value("b", "y") + again.value("a", "z"), "'São'23");
}

TEST_F(ProfileTest, LiesInTheWindowsFolderWhenThereIsOne)
{
    EXPECT_EQ(profilePath("/loja", "sql.ini"), "/loja/sql.ini");
    qputenv("WINDIR", "/windows");
    EXPECT_EQ(profilePath("/loja", "sql.ini"), "/windows/sql.ini");
    // The variable belongs to the whole process and would otherwise affect later tests.
    qunsetenv("WINDIR");
}

} // namespace
} // namespace korvel
