/*
 * Checks how fInserirTextoLivre cuts a text into pieces of five characters and stores them as rows
 * of an order, up to a given number of lines.
 */
#include "datalayer/sql/sql.h"
#include "search/free_text_rows.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class FreeTextRowsTest : public StoreTest {
protected:
    QStringList rowsOf(std::int64_t numord)
    {
        QStringList texts;
        for (const Row& row : store.rows({"select TEXTO from TEXLIVRFAT where NUMORD = ? order by ITEM", numord}))
            texts << row.text("TEXTO");
        return texts;
    }
};

TEST_F(FreeTextRowsTest, ATextIsCutIntoTheLinesThatAreStillFree)
{
    struct Case {
        const char* name;
        QString text;
        int existing;
        int lines;
        QStringList rows;
    };
    // The line limit counts rows already there: with one present and a limit of 2, "Abcdefghij"
    // adds just "Abcde". Blanks at the ends go before cutting, and a piece of blanks stores no
    // row.
    const Case cases[] = {
        {"trimmed first", "  Entrega ap  ", 0, 3, {"Entre", "ga ap"}},
        {"eleven characters", "Abcdefghijk", 0, 3, {"Abcde", "fghij", "k"}},
        {"cut short", "Abcdefghijkl", 0, 2, {"Abcde", "fghij"}},
        {"after those there", "Abcdefghij", 1, 2, {"Antes", "Abcde"}},
        {"full", "Abcdefghij", 2, 2, {"Antes", "Antes"}},
        {"blank piece", "Abcde     fghij", 0, 2, {"Abcde"}},
        {"empty", "   ", 0, 3, {}},
    };
    std::int64_t numord = 900;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case writes under its own number, so rows of earlier cases cannot count as existing
        // lines.
        ++numord;
        for (int row = 0; row < test.existing; ++row)
            store.run({"insert into TEXLIVRFAT (NUMORD, TEXTO) values (?, ?)", numord, "Antes"});
        fInserirTextoLivre(ws, test.text, numord, test.lines, 5);
        EXPECT_EQ(rowsOf(numord), test.rows);
    }
}

} // namespace
} // namespace korvel::test
