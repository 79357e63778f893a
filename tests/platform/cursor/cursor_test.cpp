/*
 * Exercises the in-memory cursor through its calls: fitting of values, movement, searches, index
 * orders, changes of structure, and appending, copying and moving. Several tests start from the
 * four rows of products() and state their results as row numbers, which count from 1 in the order
 * of appending. Index order is also checked against a stable sort of row numbers, with a generator
 * of fixed seed so that a failure repeats. Where a misuse should report an error and go on,
 * CaughtErrors gathers the codes in the order they were raised.
 */
#include "platform/cursor/cursor.h"
#include "support/errors.h"
#include "support/printing.h"

#include <random>

namespace korvel::test {
namespace {

using testing::ElementsAre;

// Row numbers in the tests refer to this order: 1 is 123/02 at 10, 2 is 12/01 at 9.5, 3 is 2/01 at
// 100 and 4 is 12/02 at 7. A row added or moved here changes the expected lists.
Cursor products()
{
    Cursor cursor{{Column::text("CODPRO", 5), Column::text("FILIAL", 2), Column::number("Preço", 8, 2)}};
    cursor.append({{"CODPRO", "123"}, {"FILIAL", "02"}, {"Preço", 10}});
    cursor.append({{"CODPRO", "12"}, {"FILIAL", "01"}, {"Preço", 9.5_d}});
    cursor.append({{"CODPRO", "2"}, {"FILIAL", "01"}, {"Preço", 100}});
    cursor.append({{"CODPRO", "12"}, {"FILIAL", "02"}, {"Preço", 7}});
    return cursor;
}

TEST(Cursor, FitsValuesAndFindsColumnsInAnyCase)
{
    Cursor cursor = products();
    // The first text is cut to 5 characters and "3" is padded to 2. The price must be rounded as a
    // decimal: the nearest double to 1.005 lies just below it and would give 1.00.
    cursor.set({{"codpro", "1234567"}, {"FILIAL", "3"}, {"PREÇO", 1.005_d}});
    EXPECT_EQ(cursor.text(u"CodPro"), "12345");
    EXPECT_EQ(cursor.text("filial"), "3 ");
    EXPECT_EQ(cursor.number("preço"), 1.01_d);

    // Each of the next five calls raises one error and still returns. Case is ignored in names but
    // accents are not, so PRECO is unknown. With four rows, 5 is the position past the end, which
    // leaves 6 out of range.
    CaughtErrors errors;
    EXPECT_TRUE(cursor["CODPR"].isNull());
    cursor.set("PRECO", 1);
    cursor.goTo(6);
    cursor.seek("1");
    cursor.setOrder("none");
    EXPECT_THAT(errors.take(),
                ElementsAre(ErrorCode::UnknownColumn, ErrorCode::UnknownColumn, ErrorCode::RecordOutOfRange,
                            ErrorCode::NoIndexOrder, ErrorCode::UnknownIndex));
}

TEST(Cursor, MovesPassOverHiddenRowsAndStopAtTheEnds)
{
    Cursor cursor = products();
    // Deleting the current row hides it but does not move the cursor, and the filter hides row 3,
    // priced 100. The skip of 2 therefore starts on hidden row 1 and counts rows 2 and 4.
    cursor.goTo(1);
    cursor.markDeleted();
    cursor.setFilter([](const Record& row) { return row.number("Preço") < 50; });
    EXPECT_THAT(cursor.visibleRows(), ElementsAre(2, 4));
    EXPECT_EQ(cursor.visibleCount(), 2);

    EXPECT_TRUE(cursor.skip(2));
    EXPECT_EQ(cursor.rowNumber(), 4);
    EXPECT_FALSE(cursor.skip());
    EXPECT_EQ(cursor.rowNumber(), 5);
    // Past the last row there is nothing to write to, so the text still reads as blanks of the
    // column's width.
    cursor.set("CODPRO", "9");
    EXPECT_EQ(cursor.text("CODPRO"), "     ");

    EXPECT_TRUE(cursor.skip(-1));
    EXPECT_EQ(cursor.rowNumber(), 4);
    // Only row 2 is left above row 4, so a step of -2 falls short: the cursor stays on the first
    // visible row and reports the start.
    EXPECT_FALSE(cursor.skip(-2));
    EXPECT_TRUE(cursor.atStart());
    EXPECT_EQ(cursor.rowNumber(), 2);
}

TEST(Cursor, SeeksByPrefixWhereLocateWantsTheWholeText)
{
    Cursor cursor = products();
    // The sought text is compared as if padded, so "12" matches "12   ", while "1" matches nothing
    // although three codes begin with it.
    EXPECT_TRUE(cursor.locate("CODPRO", "12"));
    EXPECT_EQ(cursor.rowNumber(), 2);
    EXPECT_FALSE(cursor.locate("CODPRO", "1"));

    // The keys join the padded columns: row 2 gives "0112   ", row 3 "012    ", row 4 "0212   "
    // and row 1 "02123  ". Once row 4 is deleted, "0212" still finds row 1 by prefix, but with its
    // trailing blanks it finds none. The soft seek for "0113" returns false yet stops at the next
    // greater key, that of row 3.
    cursor.addIndex("item", {"filial", "codpro"});
    EXPECT_EQ(cursor.indexes()[0].keyText, "FILIAL+CODPRO");
    EXPECT_THAT(cursor.visibleRows(), ElementsAre(2, 3, 4, 1));
    EXPECT_TRUE(cursor.seek("02"));
    EXPECT_EQ(cursor.rowNumber(), 4);
    cursor.markDeleted();
    EXPECT_FALSE(cursor.seek("0212   "));
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_TRUE(cursor.seek("0212"));
    EXPECT_EQ(cursor.rowNumber(), 1);
    EXPECT_FALSE(cursor.softSeek("0113"));
    EXPECT_EQ(cursor.rowNumber(), 3);

    // In descending order "123" comes before "12", so the first key with the prefix "1" is that of
    // row 1.
    cursor.addIndex({"down", "CODPRO", [](const Record& row) { return row["CODPRO"]; }, true});
    EXPECT_TRUE(cursor.seek("1"));
    EXPECT_EQ(cursor.rowNumber(), 1);
}

TEST(Cursor, ANewIndexGoesToItsTopWhateverComesNext)
{
    Cursor cursor = products();
    cursor.addIndex("price", {"Preço"});
    // The top by price is row 4, at 7. Had the move to the top been worked out only after the next
    // two calls, it would have found row 1 in plain order, or row 3 by its new price of 1.
    cursor.setOrder(0);
    cursor.setAt(3, "Preço", 1);
    EXPECT_EQ(cursor.rowNumber(), 4);
    cursor.setOrder("PRICE");
    EXPECT_THAT(cursor.visibleRows(), ElementsAre(3, 4, 2, 1));
}

TEST(Cursor, IndexesStayRightThroughRandomChanges)
{
    Cursor cursor{{Column::integer("N")}};
    cursor.addIndex("up", {"N"});
    cursor.addIndex({"down", "N", [](const Record& row) { return row["N"]; }, true});
    std::vector<int> keys;
    std::mt19937 random{1};
    for (int round = 0; round < 150; ++round) {
        // Every tenth round makes up to 79 changes and the others at most 5, so the indexes are
        // brought up to date after both large and small batches.
        for (auto changes = random() % (round % 10 ? 6 : 80); changes > 0; --changes) {
            const int key = static_cast<int>(random() % 30);
            if (keys.empty() || random() % 3 == 0) {
                cursor.append({{"N", key}});
                keys.push_back(key);
            } else {
                const int row = static_cast<int>(random() % keys.size());
                cursor.setAt(row + 1, "N", keys[row] = key);
            }
        }
        // One order is read per round, so the changes of several rounds can pile up in the other
        // before its turn comes.
        const int tag = 1 + static_cast<int>(random() % 2);
        std::vector<int> expected(keys.size());
        std::iota(expected.begin(), expected.end(), 1);
        // Negating the key, rather than reversing the list, keeps rows with equal keys in row
        // order under the descending index too.
        std::ranges::stable_sort(expected, {}, [&](int row) { return tag == 1 ? keys[row - 1] : -keys[row - 1]; });
        cursor.setOrder(tag);
        ASSERT_EQ(cursor.visibleRows(), expected) << "round " << round;
    }
}

TEST(Cursor, TextsThatShareTheirStartsSortAsTheyCompare)
{
    Cursor cursor{{Column::text("T", 14)}};
    // Tab and the null character sort below the blank that pads a text, so a longer text can come
    // before its own beginning. Up to four pieces make at most 1555 different texts, so 2000 rows
    // are sure to hold equal keys, whose row order is checked as well.
    const QStringList pieces{"TINTA", " ", "A", "É", "\t", QString{QChar{}}};
    std::mt19937 random{1};
    for (int row = 0; row < 2000; ++row) {
        QString text;
        for (auto count = random() % 5; count > 0; --count)
            text += pieces[random() % pieces.size()];
        cursor.append({{"T", text}});
    }

    for (const bool descending : {false, true}) {
        std::vector<int> expected(cursor.rowCount());
        std::iota(expected.begin(), expected.end(), 1);
        std::ranges::stable_sort(expected, [&](int left, int right) {
            const auto order = compare(cursor.row(left)["T"], cursor.row(right)["T"]);
            return descending ? order > 0 : order < 0;
        });
        cursor.addIndex({"t", "T", [](const Record& row) { return row["T"]; }, descending});
        EXPECT_EQ(cursor.visibleRows(), expected);
    }
}

TEST(Cursor, AnIndexWorksOutOnlyTheKeysOfChangedRows)
{
    Cursor cursor{{Column::integer("N")}, std::vector<Value>(1000, 5)};
    int keysRead = 0;
    cursor.addIndex({"n", "N", [&](const Record& row) {
                         ++keysRead;
                         return row["N"];
                     }});
    // Adding an index reads no key; the keys are worked out when the order is first needed. By the
    // seek, each of the 1001 rows has been read once, and the later change of row 7 adds a single
    // reading.
    EXPECT_EQ(keysRead, 0);
    cursor.goTop();
    cursor.append({{"N", 1}});
    EXPECT_TRUE(cursor.seek(1));
    EXPECT_EQ(keysRead, 1001);

    // Writing what a row already holds changes no key.
    for (int row = 1; row <= 1000; ++row)
        cursor.setAt(row, "N", 5);
    cursor.setAt(7, "N", 0);
    EXPECT_TRUE(cursor.seek(0));
    EXPECT_EQ(cursor.rowNumber(), 7);
    EXPECT_EQ(keysRead, 1002);
}

TEST(Cursor, ChangesOfStructureKeepTheRows)
{
    // The values fill the rows in turn: row 1 is 1.255 and null, row 2 is null and true. Clearing
    // nulls turns the number into 0 and the new text into two blanks, while the logical null of
    // row 1 is still there in its copy.
    Cursor cursor{{Column::number("A", 6, 3), Column::logical("B")}, {1.255_d, {}, {}, true}};
    cursor.addColumns({Column::text("C", 2)});
    cursor.alterColumn(0, Column::number("D", 6, 2));
    cursor.clearNulls();
    cursor.appendFrom(cursor.row(1));
    EXPECT_EQ(cursor["D"], Value{1.26_d});
    EXPECT_TRUE(cursor["B"].isNull());
    EXPECT_EQ(cursor["C"], Value{"  "});
    EXPECT_EQ(cursor.row(2)["D"], Value{0});
}

TEST(Cursor, RowsAppendedFromAnotherCursorTakeTheColumnsThatBothHaveFittedAndOnlyTheVisibleRows)
{
    for (const bool taken : {false, true}) {
        Cursor source = products();
        // The filter leaves rows 2 and 3, and the index puts "12" before "2"; the target must
        // receive them in that order, after the row it already has.
        source.setFilter([](const Record& row) { return row.is("FILIAL", "01"); });
        source.addIndex("code", {"CODPRO"});
        Cursor target{{Column::number("preço", 8, 0), Column::text("CodPro", 2), Column::text("MARCA", 3),
                       Column::text("FILIAL", 4)}};
        target.append({{"CodPro", "9"}});
        // Cutting or padding a text that is taken must leave the values that share it as they were.
        const Cursor sharing = source;

        if (taken)
            target.appendRows(std::move(source));
        else
            target.appendRows(source);
        EXPECT_EQ(target.rowCount(), 3);
        EXPECT_EQ(target.rowNumber(), 3);
        // The description puts texts in quotes, which makes cut and padded blanks visible. Walking
        // the cursor itself also applies its filter and index.
        const auto rowsOf = [](const Cursor& cursor, const QStringList& columns) {
            QStringList rows;
            for (const Row& row : cursor) {
                QStringList cells;
                for (const QString& column : columns)
                    cells << row[column].describe();
                rows << cells.join('|');
            }
            return rows;
        };
        EXPECT_THAT(rowsOf(target, {"CodPro", "preço", "MARCA", "FILIAL"}),
                    ElementsAre(R"("9 "|0|"   "|"    ")", R"("12"|10|"   "|"01  ")", R"("2 "|100|"   "|"01  ")"));
        EXPECT_THAT(rowsOf(sharing, {"CODPRO", "FILIAL"}), ElementsAre(R"("12   "|"01")", R"("2    "|"01")"));
        // A source given up is left without rows; one that is only read keeps them.
        EXPECT_EQ(source.rowCount(), taken ? 0 : 4);
    }
}

TEST(Cursor, RowsThatShareATextAreEachFittedToTheirColumn)
{
    // As a result gives a unit that repeats: one text whose copies the rows hold, and another between them.
    const Value unit = QString{"UNID"};
    const Value other = QString{"PC"};
    for (const bool taken : {false, true}) {
        Cursor source{Columns{Column::text("UNID", 4)}, {unit, unit, other, unit}};
        Cursor target{{Column::text("Unid", 2)}};
        if (taken)
            target.appendRows(std::move(source));
        else
            target.appendRows(source);
        QStringList units;
        for (const Row& row : target)
            units << row.text("Unid");
        EXPECT_EQ(units, (QStringList{"UN", "UN", "PC", "UN"}));
        // Rows 1 and 2 came from the same text, so writing to one must not show in the other.
        target.setAt(2, "Unid", "KG");
        EXPECT_EQ(target.row(1).text("Unid"), "UN");
    }
}

TEST(Cursor, CopiesAreIndependentAndAMovedOneReadsAsFailed)
{
    Cursor source = products();
    source.addIndex("code", {"CODPRO"});
    // The copy also takes over the current row, which the new index had set to row 2. Its code
    // becomes "9" and sorts last in the copy alone.
    Cursor copy = source;
    copy.set("CODPRO", "9");
    EXPECT_THAT(copy.visibleRows(), ElementsAre(4, 1, 3, 2));

    const Cursor moved = std::move(source);
    EXPECT_THAT(moved.visibleRows(), ElementsAre(2, 4, 1, 3));
    // A cursor that was moved from ignores changes and reads as empty and failed, instead of being
    // unusable until it is assigned again.
    source.append({{"CODPRO", "1"}});
    source.addIndex("code", {"CODPRO"});
    EXPECT_TRUE(source.failed());
    EXPECT_FALSE(source.seek("1"));
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(source.number("ANY"), 0);
}

} // namespace
} // namespace korvel::test
