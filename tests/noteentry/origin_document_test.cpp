/*
 * Checks how a note's old origin document is replaced by an empty one. The fixture links an exit
 * and an entry note to the same document and gives it titles of both kinds with their acts, so
 * each test can see what is deleted and what must stay. ApagaContaPagRec first removes the titles
 * on the note's own side and the old document, then writes a new document and links the note to
 * it. It returns nothing, so the tests judge it by the rows left in the store and by
 * OIDDocdeOrigem.
 */
#include "datalayer/sql/legacy_tables.h"
#include "noteentry/payment/origin_document.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

constexpr Oid oldDocument{880001}, customer{50103}, supplier{50201};
constexpr std::int64_t exitNote{990001}, entryNote{990002};

/// An exit and an entry note of branch 01 linked to one old document, which has a title due at once and a title on
/// term of each kind, both settled by acts of their own.
class OriginDocumentTest : public StoreTest {
protected:
    OriginDocumentTest()
    {
        prepareNoteContext(ws);
        store.run({"insert into ITEM (OID, CID) values (?, 142)", oldDocument});
        store.run({"insert into DOCDEORIGEM (OID) values (?)", oldDocument});
        // The third argument is the kind of due date. 1159 and 1161 mark the receivable and the
        // payable due at once, and 2311 marks the titles on term; this decides whether the act
        // goes along with its title.
        title("CONTAARECEBER", 880011, 1159, 880021);
        title("CONTAARECEBER", 880012, 2311, 880022);
        title("CONTAAPAGAR", 880013, 1161, 880023);
        title("CONTAAPAGAR", 880014, 2311, 880024);
        store.run({"insert into NFSAIDACAD (NUMORD, OIDDOCDEORIGEM) values (?, ?)", exitNote, oldDocument});
        store.run({"insert into NFENTRACAD (NUMORD, OIDDOCDEORIGEM) values (?, ?)", entryNote, oldDocument});

        note.mfilial = "01";
        note.mnumnota = " 000123 ";
        note.mserie = "1";
        note.mvalcontab = 150;
        note.mdtemis = {2025, 3, 8};
        note.mdtcheg = {2025, 3, 10};
        note.mcondpag = "40";
        note.gchistoriconf = "Venda NF 000123";
        note.OIDDocdeOrigem = oldDocument;
    }

    void title(const QString& table, Oid oid, Oid dueKind, Oid act)
    {
        store.run({"insert into ITEM (OID, CID) values (?, 153)", oid});
        store.run({"insert into " + table + " (OID, RDOCDEORIGEM, RTIPODEVENCIMENTO) values (?, ?, ?)", oid,
                   oldDocument, dueKind});
        store.run({"insert into ITEM (OID, CID) values (?, 149)", act});
        // The act is tied to its title only through this row, which has an OID of its own, 100
        // above the act's.
        store.run({"insert into ACAOFINANCEIRA (OID, RATOFINANCEIRO, RCONTA) values (?, ?, ?)", act + 100, act, oid});
    }

    // Looks in ITEM alone, where titles, acts and documents all have a row, so one check serves
    // them all.
    bool exists(Oid oid) { return !store.value({"select OID from ITEM where OID = ?", oid}).isNull(); }
    Oid linked(const QString& table, std::int64_t numOrd)
    {
        return store.value({"select OIDDOCDEORIGEM from " + table + " where NUMORD = ?", numOrd}).integer();
    }

    NoteScreen note;
};

TEST_F(OriginDocumentTest, AnExitNotesReceivablesAndTheirImmediateActsGiveWayToAnEmptyDocument)
{
    note.mnumord = exitNote;
    note.mtpo = "201";
    note.mcodclie = customer;
    // The name chooses the side: an exit note clears receivables and an entry note payables. The
    // entry test passes its name in small letters, so case must not matter.
    ApagaContaPagRec(ws, note, "NFSaida");

    EXPECT_FALSE(exists(880011));
    EXPECT_FALSE(exists(880012));
    EXPECT_FALSE(exists(880021)) << "the act of a title due at once";
    EXPECT_TRUE(exists(880022)) << "the act of a title on term";
    EXPECT_FALSE(exists(oldDocument));
    EXPECT_TRUE(exists(880013)) << "an exit note's payables stay";

    const Oid created = linked("NFSAIDACAD", exitNote);
    // 7 is the empty reference, so a link above it points to a document.
    EXPECT_GT(created, 7);
    EXPECT_EQ(note.OIDDocdeOrigem, created);
    const Cursor item = store.rows({"select CID, CODIGO, NOME from ITEM where OID = ?", created});
    EXPECT_EQ(item.integer("CID"), 142);
    EXPECT_EQ(item.trimmed("CODIGO"), "000123");
    EXPECT_EQ(item.trimmed("NOME"), "Venda NF 000123");
    const Cursor document = store.rows({"select * from DOCDEORIGEM where OID = ?", created});
    // On an exit the goods go from the branch to the customer, so the branch is both sender and
    // supplier. The entry test expects the roles the other way round.
    EXPECT_EQ(document.integer("RCLIENTE"), customer);
    EXPECT_EQ(document.integer("RDESTINATARIO"), customer);
    const Oid branch = legacyTable(ws, "filiais.cad").integer("OID");
    EXPECT_EQ(document.integer("REMITENTE"), branch);
    EXPECT_EQ(document.integer("RFORNECEDOR"), branch);
    EXPECT_EQ(document.integer("RFORMADEPAGAR"), 40);
    EXPECT_EQ(document.integer("RTIPO"), 16178);
    EXPECT_EQ(document.integer("RTPO"), 50401);
    EXPECT_EQ(document.number("VALORNAMOEDA1"), 150);
    EXPECT_EQ(document.trimmed("SERIE"), "1");
    EXPECT_EQ(document.integer("STATUSEMISSAO"), 3);
    EXPECT_EQ(store.value({"select RCATEGORIA from CLASSIFICACAO where RITEM = ?", created}).integer(), 2473);
}

TEST_F(OriginDocumentTest, AnEntryNoteGoesFromItsSupplierToTheBranchAndAReturnNamesItsReturnType)
{
    note.mnumord = entryNote;
    note.mtpo = "101";
    note.mcodfor = supplier;
    // With no payment condition the new document must hold the empty reference 7 in RFORMADEPAGAR,
    // not a zero.
    note.mcondpag.clear();
    ApagaContaPagRec(ws, note, "nfentra");

    EXPECT_FALSE(exists(880013));
    EXPECT_FALSE(exists(880023));
    // This payable is on term, so its act outlives it, just as with receivables.
    EXPECT_TRUE(exists(880024));
    EXPECT_TRUE(exists(880011)) << "an entry note's receivables stay";
    const Oid created = linked("NFENTRACAD", entryNote);
    const Cursor document = store.rows({"select * from DOCDEORIGEM where OID = ?", created});
    const Oid branch = legacyTable(ws, "filiais.cad").integer("OID");
    EXPECT_EQ(document.integer("RFORNECEDOR"), supplier);
    EXPECT_EQ(document.integer("RCLIENTE"), branch);
    EXPECT_EQ(document.integer("RFORMADEPAGAR"), 7);
    EXPECT_EQ(document.integer("RTPO"), 50405);
    EXPECT_EQ(store.value({"select RCATEGORIA from CLASSIFICACAO where RITEM = ?", created}).integer(), 2472);

    // An exit that returns a purchase names the type that its kind returns by; a note without a document only
    // gets one.
    store.run({"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (50453, 16585, '50405')"});
    note.mnumord = exitNote;
    note.mtpo = "301";
    // The first call left the entry note's new document here. Without this reset the second call
    // would take it for the old one and delete it.
    note.OIDDocdeOrigem = oid::none;
    ApagaContaPagRec(ws, note, "NFSaida");
    EXPECT_EQ(store.value({"select RTPO from DOCDEORIGEM where OID = ?", linked("NFSAIDACAD", exitNote)}).integer(),
              50405);
    // The exit note must get a document of its own and not share the one just made for the entry
    // note.
    EXPECT_NE(linked("NFSAIDACAD", exitNote), created);
}

TEST_F(OriginDocumentTest, AFailedStatementStopsTheRestAndLeavesTheNoteUnlinkedToAnythingHalfWritten)
{
    note.mnumord = exitNote;
    note.mtpo = "201";
    note.mcodclie = customer;
    const struct {
        QString failing;
        bool oldDocumentStays;
    } cases[] = {
        {"insert into EXCLUIDO", true},
        {"into DOCDEORIGEM", false},
        {"into CLASSIFICACAO", false},
    };
    // The cases share one store and build on each other: the first fails while deleting, so the
    // old document is still there for the second to remove, and the third starts from a note
    // already without one.
    for (const auto& [failing, oldDocumentStays] : cases) {
        wiretap.fail(failing);
        // The last word of the failing text is the table's name, which the error message is
        // expected to contain.
        prompts.allow(failing.section(' ', -1));
        const std::int64_t itemsBefore = store.value("select count(*) from ITEM").integer();
        ApagaContaPagRec(ws, note, "NFSaida");
        EXPECT_EQ(exists(oldDocument), oldDocumentStays) << qPrintable(failing);
        // A failed deletion leaves the note linked as before. Once the old document is gone, a
        // failed insert must leave the empty reference 7 and not the OID of a half-written
        // document.
        EXPECT_EQ(linked("NFSAIDACAD", exitNote), oldDocumentStays ? oldDocument : 7) << qPrintable(failing);
        if (oldDocumentStays)
            EXPECT_TRUE(exists(880012)) << "no title goes once a deletion failed";
        else
            EXPECT_LE(store.value("select count(*) from ITEM").integer(), itemsBefore) << qPrintable(failing);
    }
}

} // namespace
} // namespace korvel::test
