/*
 * Checks that Audit finds nothing in a store filled by the program's own operations and names the
 * right fault once a row or a file is spoilt. Each test builds a sound history first, by sales,
 * assembly steps, notes or an allocation, then walks through a set of spoilings: make one, look
 * for its finding, take it back. Spoilt rows are undone by a rollback, spoilt files by writing or
 * removing them. Findings must be empty between rounds, so one spoiling cannot pass for the next.
 */
#include "platform/print/print_output.h"
#include "sales/transfers/transfer_entry.h"
#include "shell/back_office/kvinic.h"
#include "standins/allocation/allocation_host.h"
#include "standins/cost/plain_cost_agent.h"
#include "standins/notes/entry_note_screen.h"
#include "stock/kits/assembly_steps.h"
#include "stock/labels/label_streams.h"
#include "stock/notes/assembly_notes.h"
#include "stock/notes/deposit_notes.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/notes/purchase_order.h"
#include "support/scenarios/scenario.h"

#include <QDir>

namespace korvel::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The finding is matched as a part of a message, so it holds just the words and figures that tell
// this fault from the others.
struct Spoiling {
    const char* statement;
    const char* finding;
};

/// With one database, one transaction takes a spoiling back.
class AuditTest : public StoreTest {
protected:
    AuditTest() : StoreTest{Databases::Single} {}
};

// Invoice 001001 is the counter sale's; 001002 and 001003 are the budget's.
const Spoiling spoilings[] = {
    {"update CLASSIFICACAO set OID = RITEM where RITEM > 100000", "identifier used twice"},
    {"update CONTROLAOID set ULTIMO = 100000", "identifier never reserved"},
    {"insert into NFENTRACAD (NUMORD) select max(NUMORD) from VENDASSCAD", "order number used twice"},
    {"update NFSAIDACAD set NUMNOTA = '001001'", "invoice number used twice"},
    {"update NFSAIDACAD set NUMPED = 1002", "budget invoiced twice"},
    {"update ITNFSAICAD set PRECO = 15 where CODPRO = '00011'", "invoice 001001, total"},
    {"update NFSAIDACAD set OUTRICM = OUTRICM + 0.01 where NUMNOTA = '001002'", "invoice 001002, ICMS buckets"},
    {"update NFSAIDACAD set VALICM2 = VALICM2 - 0.01 where NUMNOTA = '001001'", "invoice 001001, VALICM2"},
    {"delete from CFOSAIDCAD where CFO = '5405'", "invoice 001003, fiscal book"},
    {"update NFSAIDACAD set FLAGEMIT = 0", "was not issued"},
    {"delete from COMPLNFFAT", "has no complement"},
    {"update VENDASSCAD set TOTVEN = TOTVEN + 0.01", ", invoices"},
    {"delete from LANCHECCXA where VALLANC = 20", "cash entries and titles"},
    {"update DOCDEORIGEM set VALORNAMOEDA1 = 999.99 where VALORNAMOEDA1 = 1000", "titles: 2999.97"},
    {"update ITEMFILEST set ESTESTRATE = ESTESTRATE + 0.001 where CODPRO = '00014'", "stock of 00014 01 real"},
    {"update PRODUTOCAD set QTFISCAL = QTFISCAL - 1 where CODPRO = '00030'", "stock of 00030 ** fiscal"},
    {"delete from NFSAIDACAD where NUMNOTA = '001003'", "printed invoice 001003 is not stored"},
    {"delete from ITNFSAICAD where CODPRO = '00022'", "an item that is not stored: 00022"},
    {"update NFSAIDACAD set VALCONTAB = 1 where NUMNOTA = '001001'", "a total that is not stored"},
};

TEST_F(AuditTest, PassesASoundStoreAndFindsEachSpoiling)
{
    const Audit audit{store};
    Cashier cashier{desk};
    sellSample(cashier, SaleKind::Counter);
    sellSample(cashier, SaleKind::Budget);
    // Makes sure that the audit sees both sales as complete; one that found nothing to compare
    // would report nothing either.
    ASSERT_EQ(audit.completeSales(), 2);

    // Some findings carry computed figures. The change to the titles, for instance, turns three of
    // 1000 into 999.99 each, which gives the 2999.97 in its text.
    for (const auto& [statement, finding] : spoilings) {
        // Fatal on purpose: if the spoiling before was not undone, whatever the later rounds find
        // proves nothing.
        ASSERT_THAT(audit.findings(), IsEmpty());
        store.run("begin transaction");
        store.run(statement);
        // The audit reads through the same store, so it sees the change before any commit.
        EXPECT_THAT(audit.findings(), Contains(HasSubstr(finding))) << statement;
        store.run("rollback transaction");
    }
}

// Gives an empty array for a file that is not there, which lets the loop below read a path before
// the spoiling creates it.
QByteArray contentOf(const QString& path)
{
    QFile file{path};
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray{};
}

// Opens the file in place and truncates it, so the old bytes are gone at once and a caller that
// needs them must read them first. A failed ASSERT_TRUE returns from this helper only, not from
// the test that called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file{path};
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate) && file.write(bytes) == bytes.size());
}

TEST_F(AuditTest, FindsAJobLeftUnpublishedAndAJobOrALabelFileCutShort)
{
    const Audit audit{store};
    Cashier cashier{desk};
    sellSample(cashier, SaleKind::Counter);
    const QDir spool{spoolFolder(store.folder(), "CHK1")};
    const QStringList jobs = spool.entryList({"*.prn"}, QDir::Files, QDir::Name);
    // The spoilings use jobs.last(), which needs at least one job.
    ASSERT_FALSE(jobs.isEmpty());
    // Every label printer's stream is whole as the system writes it.
    const QString labels = QDir{store.folder()}.filePath("ArqEtiq.tmp");
    // The streams go to the same path one after another, so the end of the stream is printed to
    // tell which of them failed. The last one stays on disk and is the sound label file that the
    // spoilings start from.
    for (const QByteArray& stream : {eltronLabels({"SN0001"}, 1), argoxLabels({"SN0001"}), datamaxLabels({"SN0001"})}) {
        writeFile(labels, stream);
        EXPECT_THAT(audit.findings(), IsEmpty()) << stream.right(12).toStdString();
    }

    // Cut inside a line, as a job written in place would be by a program killed while it wrote.
    const QByteArray printed = contentOf(spool.filePath(jobs.last()));
    // Half of the job, less any line ends and form feeds at the cut, so that it cannot stop by
    // chance at the end of a line or page and look whole.
    QByteArray cut = printed.left(printed.size() / 2);
    while (cut.endsWith('\n') || cut.endsWith('\r') || cut.endsWith('\f'))
        cut.chop(1);
    const QByteArray eltron = eltronLabels({"SN0001", "SN0002"}, 1);
    // Two of these overwrite a file that is already there, the last job and the label file. The
    // other two add a file under an unfinished name beside the sound ones, which stay as they are.
    const struct {
        QString path;
        QByteArray bytes;
        const char* finding;
    } spoilings[]{
        {spool.filePath(".job-1234.tmp"), {}, "unfinished print job left at CHK1: .job-1234.tmp"},
        {spool.filePath(jobs.last()), cut, "print job cut short at CHK1"},
        {labels, eltron.left(eltron.size() - 8), "label file cut short: ArqEtiq.tmp"},
        {labels + ".Xa9fQ2", eltron.left(eltron.size() - 8), "unfinished label file left: ArqEtiq.tmp.Xa9fQ2"},
    };
    for (const auto& [path, bytes, finding] : spoilings) {
        // Must be asked before writeFile creates the path: it decides whether the old bytes are
        // written back or the file is removed.
        const bool existed = QFile::exists(path);
        const QByteArray before = contentOf(path);
        writeFile(path, bytes);
        EXPECT_THAT(audit.findings(), Contains(HasSubstr(finding))) << finding;
        if (existed)
            writeFile(path, before);
        else
            QFile::remove(path);
        // Proves that the file was put back whole, and that the finding came from the spoiling
        // alone.
        EXPECT_THAT(audit.findings(), IsEmpty());
    }
}

// Order 1005 went into assembly, was confirmed, and both were undone; it went in again and out, and in once more, as
// OM3. An RMA note took two of 00011 back to their supplier, and an adjustment brought one in; another RMA note of
// three waits for its number.
const Spoiling backOfficeSpoilings[] = {
    {"update ITEMFILEST set QTDEMONTAG = QTDEMONTAG + 1 where CODPRO = '00031' and FILIAL = '01'",
     "stock of 00031 01 QTDEMONTAG"},
    {"update ITEMFILEST set QTDAMONTAR = QTDAMONTAR + 1 where CODPRO = '00035' and FILIAL = '01'",
     "stock of 00035 01 QTDAMONTAR"},
    {"update ITEMFILEST set QTDERESERV = QTDERESERV - 1 where CODPRO = '00032' and FILIAL = '01'",
     "stock of 00032 01 QTDERESERV"},
    {"update ITEMFILEST set VALCOMPMES = VALCOMPMES + 0.01 where CODPRO = '00011' and FILIAL = '01'",
     "stock of 00011 01 VALCOMPMES"},
    {"update ITEMFILEST set QTVENDMES = QTVENDMES - 1 where CODPRO = '00034' and FILIAL = '01'",
     "stock of 00034 01 QTVENDMES"},
    {"delete from ITNFSAICAD where SERIE = 'OM3'", "stock of 00031 01 fiscal"},
    {"delete from NFENTRACAD where SERIE = 'X02'", "line without its note in ITNFENTCAD"},
    {"delete from NFENTRACAD where SERIE = 'OC1'", "reversal note Y01 of 001005 undoes no note"},
    {"update NFSAIDACAD set SERIE = 'OM1' where SERIE = 'OM3'", "invoice number used twice"},
    {"update ITEMCLICAD set RESERVA = 'N' where NUMPED = 1006", "lot reserved for no reserved item"},
    {"update NFSAIDACAD set ATUALIZ = 0 where SERIE = 'OM3'", "not posted, and no desk holds it"},
    {"update NFENTRACAD set ATUALIZ = 0 where SERIE = 'X02'", "not posted, and no desk holds it"},
    {"update NFSAIDACAD set NUMNOTA = '000777' where NUMORD = 9003", "note 9003 of NFSAIDACAD is not posted"},
    {"update ITNFSAICAD set ATUAITEM = 1 where NUMORD = 9003", "note 9003 of NFSAIDACAD is not posted"},
};

TEST_F(AuditTest, FollowsTheBackOfficesStockAndFindsEachSpoiling)
{
    const Audit audit{store};
    prompts.allow("Confirma montagem?", Answer::Yes);
    // Runs one step on order 1005 of branch 01 and expects it to finish. The ASSERT_EQ returns
    // from the lambda only, so after a failed step the following ones still run and may fail as a
    // consequence.
    const auto step = [this](StepOutcome (*run)(Workstation&, const AssemblyRun&), int opcao) {
        ASSERT_EQ(run(ws, {.orders = {{"01", 1005, "00001", "00001"}}, .opcao = opcao, .nReservaAcabado = 1}),
                  StepOutcome::Done);
    };
    // ConfirmarMontagen is what puts the order into assembly, and EfetivarMontagen is what
    // confirms it. They are undone in reverse, the confirmation first. The last ConfirmarMontagen
    // is not undone, so its note and quantities are there for the spoilings to disturb.
    step(ConfirmarMontagen, NMONTAGEM_ESTOQUE);
    step(EfetivarMontagen, NMONTAGEM_EFETIVAR_APROVAR_TECLAB);
    step(DesfazerConfirmacao, NMONTAGEM_ESTOONAR_CONFIMACAO);
    step(DesfazerMontagen, NMONTAGEM_ESTORNAR_MONTAGEM);
    step(ConfirmarMontagen, NMONTAGEM_ESTOQUE);
    step(DesfazerMontagen, NMONTAGEM_ESTORNAR_MONTAGEM);
    step(ConfirmarMontagen, NMONTAGEM_ESTOQUE);
    // The note calls below take their items from AuxItens, so it is filled anew before each of
    // them. Selecting top 0 gives it the columns of ITNFENTCAD without any rows.
    const auto items = [this](int quantity) {
        ws.areas.open("AuxItens", store.rows("select top 0 * from ITNFENTCAD"))
            .append({{"CODPRO", "00011"}, {"ITEM", "00001"}, {"FILIAL", "01"}, {"QUANT", quantity}, {"PRECO", 10}});
    };
    items(2);
    GerarNFOutrasSai(ws, {{.mode = OtherNoteMode::Rma,
                           .mFilial = "01",
                           .type = 50404,
                           .party = 50103,
                           .date = {2025, 3, 10},
                           .cNumOrd = 9001}});
    items(1);
    GerarNFOutrasEnt(ws, {{.mode = OtherNoteMode::Adjustment,
                           .mFilial = "01",
                           .type = 50407,
                           .party = 50103,
                           .date = {2025, 3, 10},
                           .cNumOrd = 9002}});
    // An RMA exit without a number waits for one, unposted, and moves nothing meanwhile.
    items(3);
    GerarNFOutrasSai(ws, {{.mode = OtherNoteMode::Rma,
                           .mFilial = "01",
                           .type = 50404,
                           .party = 50103,
                           .date = {2025, 3, 10},
                           .cNumOrd = 9003,
                           .number = ""}});
    // Note 9003 has to be waiting unposted here. The last two spoilings give it a number or mark
    // its item as posted, and either one must turn the accepted wait into a finding.
    ASSERT_EQ(store.value("select ATUALIZ from NFSAIDACAD where NUMORD = 9003").integer(), 0);

    for (const auto& [statement, finding] : backOfficeSpoilings) {
        ASSERT_THAT(audit.findings(), IsEmpty());
        store.run("begin transaction");
        store.run(statement);
        EXPECT_THAT(audit.findings(), Contains(HasSubstr(finding))) << statement;
        store.run("rollback transaction");
    }
}

TEST_F(AuditTest, LetsOnlyATransfersEntryWaitUnpostedForItsGoods)
{
    // Invoice 8001 of a sale takes three bags of 00011 from the head office to Campinas, where they are on their way.
    const Audit audit{store, QStringList{}};
    // The exit itself is posted, with ATUALIZ 1, and its total agrees with its item, 3 x 14.99 =
    // 44.97, so the waiting entry is the only thing in question.
    store.run(
        "insert into NFSAIDACAD (NUMORD, FILIAL, FILTRANSF, NUMNOTA, SERIE, DTEMIS, TPO, CODCLIE, VALCONTAB, EST,"
        " ATUALIZ, NORDVEN) values (8001, '01', '02', '000123', '1', '20250310', '901', 50012, 44.97, '3', 1, 8001)");
    store.run("insert into ITNFSAICAD (NUMORD, ITEM, DTEMIS, CODPRO, QUANT, PRECO) values"
              " (8001, '00001', '20250310', '00011', 3, 14.99)");
    // Being in transit leaves the entry with ATUALIZ 0, as the next line makes sure. Its FILTRANSF
    // is 01, the branch that the goods left.
    GerarNotaEntrada(ws, 8001, {.mEstado = "SP", .mEstFil = "MG", .inTransit = true});
    ASSERT_EQ(store.value("select ATUALIZ from NFENTRACAD where NUMORD = 8001").integer(), 0);

    // Each statement breaks the match between the two notes at one end: the entry names branch 03
    // as its source, or the exit claims to come from 02. The entry is as unposted as before, but
    // no longer passes as a transfer on its way.
    for (const char* statement : {"update NFENTRACAD set FILTRANSF = '03'", "update NFSAIDACAD set FILIAL = '02'"}) {
        ASSERT_THAT(audit.findings(), IsEmpty());
        store.run("begin transaction");
        store.run(statement);
        EXPECT_THAT(audit.findings(), Contains(HasSubstr("note 8001 of NFENTRACAD is not posted"))) << statement;
        store.run("rollback transaction");
    }
}

// Entry note 000123 received purchase order 601 with its costs, requisitions and payables.
const Spoiling noteSpoilings[] = {
    {"update NFENTRACAD set ATUALIZ = 0", "not posted, and no desk holds it"},
    {"delete from NFENTRACAD", "origin document of no note"},
    {"delete from NFENTRACAD", "cost components of no note"},
    {"delete from NFENTRACAD", "requisition served by no note"},
};

TEST_F(AuditTest, FindsANoteThatIsNotPostedOrNotThereUnlessADeskHoldsIt)
{
    seedPurchaseOrder601(store);
    const Audit audit{store};
    prepareNoteContext(ws);
    oAgCalculoCusto(ws) = std::make_unique<PlainCostAgent>();
    // The clicks and keys are laid down before KorwEntr runs, because the form that takes them
    // opens inside that call.
    FormDriver user;
    FormDriver& note =
        user.expectForm("Nota Fiscal de Entrada").click("Pedido").press(Qt::CTRL | Qt::Key_A).type("601\n123\n");
    note.click("Código");
    // Each text types the fields of one item, with a line feed after each field, and F5 follows
    // every item; F6 comes once, after the last.
    for (const char* item : {"29\nCX\n1\n100\n", "12\nUN\n10\n10\n", "11\nSC\n10\n10\n"})
        note.type(item).press(Qt::Key_F5);
    note.press(Qt::Key_F6).press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
    // Read before the loop because three of the spoilings delete the note, while the mark still
    // needs its numbers.
    const Cursor posted = store.rows("select NUMORD, OIDDOCDEORIGEM from NFENTRACAD");
    ASSERT_EQ(posted.rowCount(), 1);
    // The mark is keyed by this identifier, so the note must really have been given one.
    ASSERT_GT(posted.integer("OIDDOCDEORIGEM"), 100000);

    // A desk that died while it posted the note, or took it back, holds it by its mark.
    const Statement mark{"insert into CHAVEUNICA (OID, DESCRICAO) values (?, ?)", posted["OIDDOCDEORIGEM"],
                         "NOTA EM CURSO CAIXA 2|E|" + posted["NUMORD"].describe()};
    // The same deletion stands in the table three times because it must bring out three separate
    // findings.
    for (const auto& [statement, finding] : noteSpoilings) {
        ASSERT_THAT(audit.findings(), IsEmpty());
        store.run("begin transaction");
        store.run(statement);
        EXPECT_THAT(audit.findings(), Contains(HasSubstr(finding))) << statement;
        // With the mark added the same spoiling must go unreported, so it is the mark that holds
        // the finding back. The rollback then removes both the mark and the spoiling.
        store.run(mark);
        EXPECT_THAT(audit.findings(), Not(Contains(HasSubstr(finding)))) << statement;
        store.run("rollback transaction");
    }
}

// Exit note 001001 of 150.35 was allocated on the allocation screen.
const Spoiling allocationSpoilings[] = {
    {"update FATOGERENCIAL set VALOR = VALOR - 0.01", ", facts"},
    {"delete from MOVIMENTOGERENCIAL", "management fact without its movement"},
    {"delete from FILTRODERATEIO where RFATOGERENCIAL > 7", "management fact without its accounts"},
    {"insert into MOVIMENTOGERENCIAL (OID, NUMERO) select OID + 1, NUMERO from MOVIMENTOGERENCIAL",
     "management movement number used twice"},
};

TEST_F(AuditTest, FindsAnAllocationWhoseFactsDoNotAddUpOrHaveNoMovementOrAccounts)
{
    const Audit audit{store};
    // Identifier 95100 ties the origin document to the exit note stored next and, once the
    // allocation is saved, to the RORIGEM of its movement.
    store.run("insert into DOCDEORIGEM (OID) values (95100)");
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, TPO, CONDPAG, OIDDOCDEORIGEM, VALCONTAB, DTEMIS,"
              " ATUALIZ) values (9101, '01', '001001', '201', 50501, 95100, 150.35, '20250310', 1)");
    prompts.allow("Movimentos gravados");
    FormDriver user;
    // Scripted before allocationHost opens the form, as for the entry note; 9101 is the order
    // number of the note stored above.
    user.expectForm("Rateio Gerencial da Nota")
        .click("Número de Ordem:")
        .press(Qt::CTRL | Qt::Key_A)
        .type("9101\t")
        .press(Qt::Key_F6)
        .press(Qt::Key_Escape);
    allocationHost(ws, {});
    // Exactly one movement must have been saved from the screen. Without it the spoilings would
    // change no rows, and their findings would be missing for the wrong reason.
    ASSERT_EQ(store.value("select count(*) from MOVIMENTOGERENCIAL where RORIGEM = 95100").integer(), 1);

    // A cent less on each fact is enough for the first finding, since the facts must add up to the
    // note's 150.35.
    for (const auto& [statement, finding] : allocationSpoilings) {
        ASSERT_THAT(audit.findings(), IsEmpty());
        store.run("begin transaction");
        store.run(statement);
        EXPECT_THAT(audit.findings(), Contains(HasSubstr(finding))) << statement;
        store.run("rollback transaction");
    }
}

} // namespace
} // namespace korvel::test
