/*
 * Runs one step of the kit assembly over quotes that the user loads by lot or by single number and
 * marks in a grid. The mode given at construction picks caption, picture and step function from
 * one table. `curPedLote` holds the rows that loading fills, the grid shows and `press` reads.
 * Leaving the lot or quote field loads the list; the button then runs the step on the marked rows
 * and, unless the step is declined, clears the form for the next lot.
 */
#include "stock/ui/assembly_lot_form.h"

#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "stock/kits/assembly_list.h"
#include "stock/notes/assembly_notes.h"
#include "stock/ui/assembly_list_print.h"

namespace korvel {
namespace {

struct ModeLook {
    int opcao;
    const char* caption;
    QStyle::StandardPixmap picture;
    StepOutcome (*step)(Workstation&, const AssemblyRun&);
};

constexpr ModeLook modes[]{
    {NMONTAGEM_ESTOQUE, "Entrada para Montagem", QStyle::SP_ArrowRight, ConfirmarMontagen},
    {NMONTAGEM_EFETIVAR_APROVAR_TECLAB, "Confimar Montagem", QStyle::SP_DialogApplyButton, EfetivarMontagen},
    {NMONTAGEM_ESTORNAR_MONTAGEM, "Estornar Montagem", QStyle::SP_BrowserReload, DesfazerMontagen},
    {NMONTAGEM_ESTOONAR_CONFIMACAO, "Estornar Confirmação de Montagem", QStyle::SP_BrowserReload, DesfazerConfirmacao},
};

// A mode missing from the table takes the first row, caption and step alike.
const ModeLook& lookOf(int opcao)
{
    for (const ModeLook& mode : modes)
        if (mode.opcao == opcao)
            return mode;
    return modes[0];
}

// `OrdernarPor` uses the position of a name here to pick the cursor's index, so both must keep the
// same order.
const QStringList orders{"Orçamento - Número do pedido", "Vendedor - Nome do vendedor", "Data", "Valor", "Situação"};
const QStringList orderTags{"NumPed", "NomeVend", "DtPedido", "ValPed", "Situacao"};

// The values are positions in `appearances`, as `cboFormat.chosen()` is compared with them.
enum Appearance { None, Continuous, AwaitingRelease, AwaitingInvoicing };
const QStringList appearances{"Nenhum", "Formulário Continuo", "Destacar pedidos: Aguardando Liberação",
                              "Destacar pedidos: Aguardando Faturamento"};

const CellColors plain{Qt::black, Qt::white}, highlighted{Qt::white, QColor{0, 128, 128}};

// Both 0 and `oid::none` stand for no number.
bool isNumber(std::int64_t number)
{
    return number != 0 && number != oid::none;
}

/// The employees: every object classified under them.
Cursor employees(Workstation& ws)
{
    constexpr Oid employeeCategory = 1001;
    // With `exists`, an object classified twice under the category still appears once; a join
    // would repeat it.
    return query(ws, ws.nhHv,
                 {"select substring(i.NOME, 1, 40) as NOME, i.OID from ITEM i"
                  " where exists (select 1 from CLASSIFICACAO c where c.RITEM = i.OID and c.RCATEGORIA = ?)"
                  " order by i.NOME",
                  employeeCategory});
}

Cursor newKitItems()
{
    return Cursor{Columns{Column::text("Filial", 2), Column::integer("NumPed"), Column::text("CodPro", 5),
                          Column::text("CodProConj", 5), Column::number("QuantConj", 13, 3), Column::integer("ITEM"),
                          Column::number("NaoMonta", 1), Column::number("QuantDisp", 13, 3),
                          Column::number("QuantPed", 13, 3)}};
}

} // namespace

// `nReservaAcabado_` refers to the host's variable when it lends one and to the form's own
// otherwise, so the host's must outlive the form. It is bound through `host_`, which must be
// declared before it, because `host` has been moved from by then.
frmlistaorcamentos::frmlistaorcamentos(Workstation& ws, int opcao, AssemblyLotHost host)
    : tformmov{ws, lookOf(opcao).caption, "frmlistaorcamentos"}, Opcao{opcao}, SitMon{sitMonOf(opcao)},
      curPedLote{newAssemblyList()}, host_{std::move(host)}, nReservaAcabado_{host_.nReservaAcabado != nullptr
                                                                                  ? *host_.nReservaAcabado
                                                                                  : reservaAcabado_}
{
    ws.areas.open("curItemConjunto", newKitItems());
    abrearq(ws, "tabmens.cad");
    const bool confirms = Opcao == NMONTAGEM_EFETIVAR_APROVAR_TECLAB;

    txtNumLote.setToolTip("Número do lote");
    txtNumLote.onValid = [this] { return leaveLot(); };
    txtNumLote.onKey = [this](QKeyCombination key) {
        if (key != QKeyCombination{Qt::Key_F3})
            return false;
        chooseLot();
        return true;
    };
    txtNumLote.onDoubleClick = [this] { chooseLot(); };

    txtNumPed.setToolTip("Número do pedido");
    txtNumPed.onValid = [this] { return leaveQuote(); };

    // The branch names whose notes these are; it neither starts filled nor changes the workstation's branch.
    Tfilial1.trocarparametrofilial = false;
    Tfilial1.cboFilial.onRefresh = {};

    cboOrdemPlanilha.setChoices(orders);
    cboOrdemPlanilha.choose(0);
    cboOrdemPlanilha.setToolTip("Escolha a ordem ou clique nos cabeçalhos da planilha");
    cboOrdemPlanilha.onChange = [this] { OrdernarPor(); };
    opgOrdem.onChange = [this] { OrdernarPor(); };

    cboFormat.setChoices(appearances);
    cboFormat.choose(Continuous);
    cboFormat.setToolTip("Escolha como destacar itens na planilha");
    cboFormat.onChange = [this] { applyAppearance(); };

    Grid1.setCursor(
        curPedLote,
        {{.field = "Marcado", .title = "Sel.", .editable = true},
         {.field = "NumPed", .title = "Orçamento", .picture = "9999999999"},
         {.field = "DtPedido", .title = "Data", .compute = [](const Row& row) { return Value{row.date("DtPedido")}; }},
         {.field = "ValPed", .title = "Valor", .picture = "999,999,999.99"},
         {.field = "Vendedor", .title = "Vendedor"},
         {.field = "Situacao", .title = "Situação"}});
    Grid1.setLines(10);
    // Continuous relies on the flag that `applyAppearance` sets on the rows. The two highlighting
    // choices compare the situation's text, which must match what the list holds letter for
    // letter.
    Grid1.colors = [this](const Row& row, int) {
        switch (cboFormat.chosen()) {
        case Continuous: return row.flag("lAlterCor") ? highlighted : plain;
        case AwaitingRelease: return row.trimmed("Situacao") == QString{"Aguardando Liberação"} ? highlighted : plain;
        case AwaitingInvoicing:
            return row.trimmed("Situacao") == QString{"Aguardando Faturamento"} ? highlighted : plain;
        default: return plain;
        }
    };

    // Only the confirming mode needs an employee. In the others `Funcionario` is never filled,
    // which is why `press` asks whether it has an OID column.
    if (confirms) {
        Funcionario = employees(ws);
        cboFuncionario.setChoices(choicesOf(Funcionario, "NOME", "OID"));
        cboFuncionario.choose(-1);
        // Keeps the cursor on the chosen employee, because `press` takes the OID from its current
        // row.
        cboFuncionario.onChange = [this] { Funcionario.locate("OID", cboFuncionario.value()); };
    }
    lblFuncionario.setShown(confirms);
    cboFuncionario.setShown(confirms);
    chkReservaAcabado.setShown(confirms);
    chkReservaAcabado.bind(nReservaAcabado_);

    cmdok.setPicture(lookOf(opcao).picture);
    cmdok.setToolTip("Processa o orçamento escolhido");
    cmdok.onClick = [this] { press(); };
    cmdItens.setPicture(QStyle::SP_FileDialogDetailedView);
    cmdItens.onClick = [this] { openItems(); };
    cmdcancel.setToolTip("Encerra o uso deste formulário");
    onUnload = [this, &ws] {
        ws.areas.close("tabmens");
        curPedLote.clear();
    };

    arrange(*this, vertical({
                       group("Filtro", table({{lblNumLote, txtNumLote, lblNumPed, txtNumPed, Tfilial1},
                                              {lblOrdem, cboOrdemPlanilha, opgOrdem},
                                              {lblFormat, cboFormat}})),
                       growing(Grid1),
                       horizontal({lblFuncionario, cboFuncionario, chkReservaAcabado, stretch()}),
                       horizontal({stretch(), cmdok, cmdItens, cmdcancel}),
                   }));
    setToolTipDuration(-1);
    txtNumLote.focus();
}

frmlistaorcamentos::~frmlistaorcamentos() = default;

// Copies the index at the chosen position, sets its direction and hands it back to the cursor. No
// choice counts as the first. The options of `opgOrdem` count from 1, so 2 is "Descendente", while
// the combo box counts from 0.
void frmlistaorcamentos::OrdernarPor()
{
    const int chosen = std::max(cboOrdemPlanilha.chosen(), 0);
    IndexTag tag = curPedLote.indexes().at(chosen);
    tag.descending = opgOrdem.chosen() == 2;
    curPedLote.addIndex(tag);
    Grid1.refresh();
}

void frmlistaorcamentos::ImprimeOrcMontagem()
{
    // The qualifier is needed: the member of the same name hides the free function.
    korvel::ImprimeOrcMontagem(ws, curPedLote);
}

// Loads a lot when its field is left. While a lot is set, the quote and branch fields are off, so
// that the list comes from the lot alone; lot 0 turns them on again. The alternating colours come
// last, as they are stored on the newly loaded rows.
Verdict frmlistaorcamentos::leaveLot()
{
    const std::int64_t lot = txtNumLote.value().integer();
    if (!loadAssemblyLot(ws, curPedLote, lot, Opcao)) {
        Grid1.refresh();
        return Verdict::Refuse;
    }
    txtNumPed.setEnabled(!isNumber(lot));
    Tfilial1.setEnabled(!isNumber(lot));
    showList();
    applyAppearance();
    return Verdict::Accept;
}

// Shows the list whether or not the quote was accepted; the outcome of the load only decides the
// verdict.
Verdict frmlistaorcamentos::leaveQuote()
{
    const bool accepted = loadAssemblyOrder(ws, curPedLote, txtNumPed.value().integer(), Opcao);
    showList();
    return acceptIf(accepted);
}

void frmlistaorcamentos::chooseLot()
{
    const std::int64_t lot = host_.OrcBrwLote ? host_.OrcBrwLote() : 0;
    if (!isNumber(lot))
        return;
    txtNumLote.setValue(lot);
    moveOn();
}

void frmlistaorcamentos::showList()
{
    curPedLote.goTop();
    Grid1.refresh();
}

// Rows get false, true, false and so on, so that every second one is highlighted. The other
// appearances store nothing and need just the repaint.
void frmlistaorcamentos::applyAppearance()
{
    if (cboFormat.chosen() == Continuous) {
        bool alternate = false;
        for (const Row& row : curPedLote) {
            curPedLote.setAt(row.rowNumber(), "lAlterCor", alternate);
            alternate = !alternate;
        }
    }
    Grid1.viewport()->update();
}

// Checks the marks and, in the confirming mode, the employee before the step runs. Declined leaves
// the form as it is for another try; other outcomes clear it, but the success message is for Done
// alone.
void frmlistaorcamentos::press()
{
    const std::vector<AssemblyOrder> marked = markedOrders(curPedLote);
    if (marked.empty())
        return aviso(ws, "Nenhum orçamento foi selecionado.");
    if (Opcao == NMONTAGEM_EFETIVAR_APROVAR_TECLAB && cboFuncionario.chosen() < 0) {
        aviso(ws, "Informe um funcionário");
        return cboFuncionario.focus();
    }

    const AssemblyRun run{
        .orders = marked,
        .opcao = Opcao,
        .employee = Funcionario.has("OID") ? Funcionario.integer("OID") : oid::none,
        .nReservaAcabado = nReservaAcabado_,
        .lReservaParcialConj = host_.lReservaParcialConj,
    };
    const StepOutcome outcome = lookOf(Opcao).step(ws, run);
    if (outcome == StepOutcome::Declined)
        return;
    clear();
    if (outcome == StepOutcome::Done)
        inform(ws, "A operação foi finalizada com sucesso.");
}

// Goes by the current row of the list, not by the marks.
void frmlistaorcamentos::openItems()
{
    const QString branch = curPedLote.trimmed("Filial");
    const std::int64_t quote = curPedLote.integer("NumPed");
    if (branch.isEmpty() || !isNumber(quote))
        return aviso(ws, "Escolha um orçamento.");
    if (host_.OrcItMonta)
        host_.OrcItMonta(branch, quote, "C");
}

// Empties the list and turns on the fields that `leaveLot` may have disabled. The order, the
// appearance and the tick of `chkReservaAcabado` are not reset.
void frmlistaorcamentos::clear()
{
    txtNumLote.focus();
    txtNumLote.setValue(0);
    txtNumPed.setValue(0);
    txtNumPed.setEnabled(true);
    Tfilial1.store({});
    Tfilial1.setEnabled(true);
    cboFuncionario.choose(-1);
    curPedLote.clear();
    Grid1.refresh();
}

} // namespace korvel
