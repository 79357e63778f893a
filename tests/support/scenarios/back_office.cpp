#include "support/scenarios/back_office.h"

#include "datalayer/services/identifiers.h"
#include "framework/protocol/keyboard.h"
#include "sales/quotes/quote_grid.h"
#include "stock/notes/assembly_notes.h"
#include "stock/notes/deposit_notes.h"
#include "stock/notes/note_undo.h"

namespace korvel::test {
namespace {

constexpr std::int64_t kitOrder = 1005, lotOrder = 1006;
constexpr Oid helena = 50131, otherEntry = 50407, otherExit = 50404, customerInSaoPaulo = 50103;

/// The quote form, as far as its item grid's F4 needs it.
struct QuoteScreen : QuoteForm {
    void cmdaddProduto() override {}
    void refreshItems(bool) override {}
    void calcdesconto() override {}
    void calctotalgeral() override {}
    void createcondpag(bool) override {}
    std::int64_t geraordemitemempenho(bool) override { return 0; }
    QString activeColumn() const override { return "colfqtd"; }
    void showCode(const QString&) override {}
    void validateCode() override {}
};

const struct {
    AssemblyStep step;
    StepOutcome (*run)(Workstation&, const AssemblyRun&);
    int opcao;
    const char* name;
} steps[]{
    {AssemblyStep::Enter, ConfirmarMontagen, NMONTAGEM_ESTOQUE, "entry"},
    {AssemblyStep::Confirm, EfetivarMontagen, NMONTAGEM_EFETIVAR_APROVAR_TECLAB, "confirmation"},
    {AssemblyStep::UndoConfirmation, DesfazerConfirmacao, NMONTAGEM_ESTOONAR_CONFIMACAO, "undone confirmation"},
    {AssemblyStep::UndoEntry, DesfazerMontagen, NMONTAGEM_ESTORNAR_MONTAGEM, "undone entry"},
};

const auto& lookOf(AssemblyStep step)
{
    return *std::ranges::find(steps, step, &std::ranges::range_value_t<decltype(steps)>::step);
}

} // namespace

void prepareBackOffice(Store& store)
{
    store.run("update ITEMFILEST set QTDERESERV = 50 where CODPRO = '00028' and FILIAL = '01'");
    const QString copied = "NUMPED, CODCLIE, TPO, CODVEND, RFORMADEPAGAR, DTPEDIDO, DTVALIDADE, MOEDCOR, TIPOFRETE,"
                           " RESERVACONJUNTO, RAZAOCLI, CGCCLI, SITVEN, VALPED, TEMCONJUNTO, SITMON";
    store.run({"insert into PEDICLICAD (FILIAL, " + copied + ") select '02', " + copied +
                   " from PEDICLICAD where FILIAL = '01' and NUMPED = ?",
               kitOrder});
    const QString items = "NUMPED, CODPRO, DV, UNID, QUANT, PRECO, PRECONF, TIPOENTR, NUMCARGA, RESERVA";
    store.run({"insert into ITEMCLICAD (FILIAL, " + items + ") select '02', " + items +
                   " from ITEMCLICAD where FILIAL = '01' and NUMPED = ?",
               kitOrder});
    store.run({"insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA)"
               " select '02', NUMPED, (select max(i.ITEM) from ITEMCLICAD i where i.FILIAL = '02' and i.NUMPED = ?),"
               " CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA from RESERVAITEMCONJUNTO where FILIAL = '01' and NUMPED = ?",
               kitOrder, kitOrder});
}

QStringList backOfficeProducts()
{
    return {"00011", "00028", "00031", "00032", "00033", "00034", "00035", "00036", "00037"};
}

void PrintTo(AssemblyStep step, std::ostream* out)
{
    *out << lookOf(step).name;
}

std::optional<AssemblyStep> stepFrom(const QString& sitMon, bool forward)
{
    if (sitMon == "0")
        return forward ? std::optional{AssemblyStep::Enter} : std::nullopt;
    if (sitMon == "1")
        return forward ? AssemblyStep::Confirm : AssemblyStep::UndoEntry;
    if (sitMon == "2")
        return forward ? std::nullopt : std::optional{AssemblyStep::UndoConfirmation};
    return {};
}

QString sitMonOf(Store& store, const QString& branch, std::int64_t order)
{
    return store.value({"select SITMON from PEDICLICAD where FILIAL = ? and NUMPED = ?", branch, order}).text();
}

BackOffice::BackOffice(Desk& desk)
    : desk{desk}, itemTemplate_{query(desk.ws, desk.ws.nhEmpresa, "select top 0 * from ITNFENTCAD")}
{
    desk.prompts.allow("Confirma montagem?", Answer::Yes);
    desk.ws.areas.open("Filiais", query(desk.ws, desk.ws.nhHv, "select FILIAL as Filial, OID from FILIALCAD"));
    standOn("01");
}

void BackOffice::standOn(const QString& branch)
{
    desk.ws.areas["Filiais"].locate([&](const Record& row) { return row.trimmed("Filial") == branch; });
}

StepOutcome BackOffice::step(AssemblyStep step, const QString& branch, bool reserveKits)
{
    const auto& look = lookOf(step);
    return look.run(desk.ws, {.orders = {{branch, kitOrder, "00001", "00001"}},
                              .opcao = look.opcao,
                              .employee = helena,
                              .nReservaAcabado = reserveKits ? 1 : 0});
}

namespace {

std::int64_t otherNote(Workstation& ws, Cursor items, OtherNoteMode mode, bool isExit, int quantity)
{
    ws.areas.open("AuxItens", std::move(items))
        .append({{"CODPRO", "00011"}, {"ITEM", "00001"}, {"FILIAL", "01"}, {"QUANT", quantity}, {"PRECO", 10.005_d}});
    const OtherNote note{.mode = mode,
                         .mFilial = "01",
                         .type = isExit ? otherExit : otherEntry,
                         .party = customerInSaoPaulo,
                         .date = ws.program.mDataProc,
                         .cNumOrd = fObterNovoNumOrd(ws)};
    return isExit ? GerarNFOutrasSai(ws, {note}).numOrd : GerarNFOutrasEnt(ws, {note}).numOrd;
}

} // namespace

std::int64_t BackOffice::rmaExit()
{
    return otherNote(desk.ws, itemTemplate_, OtherNoteMode::Rma, true, 2);
}

std::int64_t BackOffice::adjustmentEntry()
{
    return otherNote(desk.ws, itemTemplate_, OtherNoteMode::Adjustment, false, 1);
}

void BackOffice::deleteNote(std::int64_t numOrd, bool isExit)
{
    fExcluirNotaFiscal(desk.ws, isExit ? Flow::Exit : Flow::Entry, "01", numOrd);
}

void BackOffice::openReservedLine()
{
    Workstation& ws = desk.ws;
    const Cursor item = query(ws, ws.nhEmpresa,
                              {"select ITEM, CODPRO, QUANT from ITEMCLICAD where FILIAL = '01' and NUMPED = ?"
                               " and RESERVA = 'S'",
                               lotOrder});
    Cursor& lines =
        ws.areas.open("tmpIGrdOrc", Cursor{Columns{Column::text("codinterno", 16), Column::number("numite", 10),
                                                   Column::number("qtd", 13, 3), Column::text("tpentrega", 1),
                                                   Column::number("qtdant", 13, 3), Column::text("filretant", 2),
                                                   Column::text("flagmostrant", 1), Column::number("numserv", 5),
                                                   Column::number("prodrelac", 5), Column::text("pendente", 1)}});
    lines.append({{"codinterno", item.text("CODPRO")},
                  {"numite", item["ITEM"]},
                  {"qtd", item["QUANT"]},
                  {"tpentrega", "C"},
                  {"qtdant", item["QUANT"]}});
    Cursor& screen = ws.areas.open("CurReservaLote",
                                   query(ws, ws.nhEmpresa, {"select * from RESERVALOTE where NUMPED = ?", lotOrder}));
    screen.addColumns({Column::number("QTDERESERVADA", 15, 3), Column::logical("REFAZERRESERVA")});
    for (screen.goTop(); !screen.atEnd(); screen.skip())
        screen.set("QTDERESERVADA", screen["QUANT"]);
}

bool BackOffice::deleteReservedLine()
{
    Workstation& ws = desk.ws;
    Cursor& lines = ws.areas["tmpIGrdOrc"];
    // The user works at the other branch.
    const QString userBranch = std::exchange(ws.branch.mFilUsua, "02");
    QuoteScreen form;
    form.isnew = false;
    form.cFilAnt = "01";
    form.nNumPed = lotOrder;
    lines.goTop();
    DelProduto(ws, form);
    ws.branch.mFilUsua = userBranch;
    ws.component<Keyboard>().setHotKey(Qt::Key_F4, {});
    return lines.visibleCount() == 0 || lines.trimmed("codinterno").isEmpty();
}

} // namespace korvel::test
