/*
 * Defines the toolbars of four modules and makes the one that a module code asks for. Each
 * constructor lists its buttons from left to right, tying each to a place in the permission
 * strings, or to a module flag and a file, and to the program that it runs. `AtivaBar` gets a
 * toolbar from `toolbarOf`, which either builds one of these classes or asks the outside programs
 * for theirs, and `Toolbars` owns the results. The stock toolbar also has a popup of ready-made
 * reports, where the number picked is an index into `stockReports`.
 */
#include "shell/toolbars/toolbars.h"

#include "shell/context/legacy_parameters.h"
#include "shell/program/main_window.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvel {
namespace {

// One entry of the popup: what the user reads, and the program and arguments that produce it.
struct StockReport {
    QString caption;
    QString program;
    OutsidePrograms::Arguments arguments;
};

// The order here is the order of the popup, and a report is known only by its place in it, so an
// entry put in the middle renumbers those after it.
std::vector<StockReport> stockReports()
{
    // Values repeat because their meaning depends on the argument's position: {byClass,
    // simplified, byProfit} reaches the profitability program as 2, 1, 2, while the financial
    // analysis takes the order alone, 1 or 2.
    constexpr int bySupplier = 1, byClass = 2, simplified = 1, bySales = 1, byProfit = 2;
    const QString profitability = "Estoque\\EstwRefc", analysis = "Estoque\\EstwSiAF";
    return {
        {"Rentabilidade - Sintético por Classe - Simplificado - Por Valor de Venda",
         profitability,
         {byClass, simplified, bySales}},
        {"Rentabilidade - Sintético por Classe - Simplificado - Por Lucro",
         profitability,
         {byClass, simplified, byProfit}},
        {"Rentabilidade - Sintético por Fornecedor - Simplificado - Por Valor de Venda",
         profitability,
         {bySupplier, simplified, bySales}},
        {"Rentabilidade - Sintético por Fornecedor - Simplificado - Por Lucro",
         profitability,
         {bySupplier, simplified, byProfit}},
        {"Análise Financeira - Valor da Venda", analysis, {bySales}},
        {"Análise Financeira - Ordem de Lucro", analysis, {byProfit}},
    };
}

/// Null for a module without a toolbar.
std::unique_ptr<QToolBar> toolbarOf(Workstation& ws, const QString& module)
{
    if (module == "kor")
        return std::make_unique<ttbprinc>(ws);
    if (module == "est")
        return std::make_unique<ttbestoq>(ws);
    if (module == "fat")
        return std::make_unique<ttbfatur>(ws);
    if (module == "lif")
        return std::make_unique<ttblivfiscais>(ws);

    // These toolbars come from outside programs and are asked for by class name: "rec" asks for
    // "TtbReceber". A code that is not listed gives null.
    static const std::map<QString, QString> outsideClasses{{"rec", "TtbReceber"},
                                                           {"pag", "TtbPagar"},
                                                           {"ctb", "TtbContab"},
                                                           {"cxa", "TtbCaixabancos"},
                                                           {"flu", "TtbFluxocaixa"}};
    const auto found = outsideClasses.find(module);
    return found == outsideClasses.end() ? nullptr : ws.component<OutsidePrograms>().createToolbar(found->second);
}

} // namespace

ttbprinc::ttbprinc(Workstation& ws) : ModuleToolbar{ws, "Operações"}
{
    addSeparator();
    addSeparator();
    addExecutable({"Orçamento", "design.bmp", "Orçamento"}, "korvorca", &ModuleFlags::temvenorc);
    addExecutable({"Crediário", "filtrdlg.bmp", "Crediário"}, "korvcred", &ModuleFlags::temvencre);
    addExecutable({"Check-Out", "indedit.bmp", "Check-Out"}, "korvchec", &ModuleFlags::temvenche);
    // Depends on the same module flag as "korvorca", so both are off without that module, though
    // each still needs its own file.
    addExecutable({"Devolução", "projinfo.bmp", "Devolução"}, "korvdevo", &ModuleFlags::temvenorc);
    addSeparator();
    addOption({"Entradas/Compras Sem Emissão", "import.bmp", "Compras"}, {3, 1}, [this, &ws] {
        ws.component<ModuleDefaults>().MImpNfEnt = false;
        run("korvelii\\KorwEntr", {"12", 0, "Entradas -> Compras"});
    });
    addOption({"Saidas/Vendas", "export.bmp", "Vendas"}, {3, 2}, [this, &ws] {
        // Whatever the program leaves in `sistema`, it is "kor" again afterwards, also after an
        // exception.
        const auto back = qScopeGuard([&ws] { ws.program.sistema = "kor"; });
        run("korvelii\\KorwSaid", {"12", 0, "Saidas -> Vendas"});
    });
    addSeparator();
    addProgram({"Produtos", "bmp.bmp", "Produtos"}, {4, 1}, "cadastro\\cadwprod");
    addSeparator();
}

ttblivfiscais::ttblivfiscais(Workstation& ws) : ModuleToolbar{ws, "Livros Fiscais"}
{
    addProgram({"Registro de Saídas", "divpag.bmp", "Saídas"}, {1, 1}, "Livro\\LifWReSa");
    addProgram({"Registro de Entradas", "divrec.bmp", "Entradas"}, {1, 2}, "Livro\\LifwReEn");
    addSeparator();
    // Shares permission 1, 3 and the program with the entries button below, so one permission
    // governs both; the argument tells them apart, 1 for exits and 2 for entries.
    addProgram({"Saídas - CFO/Alíquota", "pagbxind.bmp", "Saídas/CFO"}, {1, 3}, "Livro\\LifwICCA", {1});
    addSeparator();
    addProgram({"Entradas - CFO/Alíquota", "recbxind.bmp", "Entradas/CFO"}, {1, 3}, "Livro\\LifwICCA", {2});
    addSeparator();
    addProgram({"Registro de Serviços Prestados", "consclie.bmp", "Serviços"}, {1, 11}, "Livro\\LifWRgPr");
}

ttbfatur::ttbfatur(Workstation& ws) : ModuleToolbar{ws, "Faturamento"}
{
    addProgram({"Notas Fiscais - Resumido", "projinfo.bmp", "Notas (resumo)"}, {1, 1}, "Fatura\\FatWNFER", {1});
    addProgram({"Notas Fiscais - Completo", "tiposop.bmp", "Notas"}, {1, 1}, "Fatura\\FatWNFRC", {1});
    addProgram({"Resumo de Saídas", "divpag.bmp", "Saídas"}, {1, 4}, "Fatura\\FatwReSa", {1});
    addSeparator();
    addOption({"Resumo de Saídas - Vendas/Devolução - Ordem Venda Líquida", "divpag.bmp", "Venda líquida"}, {1, 4},
              [this, &ws] {
                  // Of the buttons here only this one clears the flag; the plain summary above
                  // runs the same program with the flag as it stands.
                  ws.menu.lCadastroSPT = false;
                  run("Fatura\\FatwReSa", {4, "2", "VALOR"});
              });
}

ttbestoq::ttbestoq(Workstation& ws) : ModuleToolbar{ws, "Controle de Estoque"}
{
    addOption({"Lista de Preços", "details.bmp", "Preços"}, {1, 1}, [this, &ws] {
        // `OPT` is 1 just while this option runs; its former value, which may be none, returns
        // when the lambda ends, also by an exception.
        const QScopedValueRollback option{ws.component<ModuleDefaults>().OPT, std::optional{1}};
        run("Estoque\\estWlipr", {1});
    });
    addProgram({"Diário de Entradas", "recbxind.bmp", "Entradas"}, {1, 4}, "Estoque\\EstWDiEn");
    addProgram({"Diário de Saídas", "pagbxind.bmp", "Saídas"}, {1, 4}, "Estoque\\EstwDiSa");
    addProgram({"Físico Analítico", "bordupli.bmp", "Físico"}, {1, 7}, "Estoque\\EstwLPFA", {1});
    addProgram({"Inventário", "tiposop.bmp", "Inventário"}, {1, 8}, "Estoque\\EstWLIRI");
    addSeparator();
    addProgram({"Produtos", "cclanc.bmp", "Produtos"}, {2, 5}, "Estoque\\estwCoPr");
    addProgram({"Estoque", "duplanal.bmp", "Estoque"}, {2, 6}, "Estoque\\estWcoes");
    addSeparator();
    addProgram({"Contagem Física", "filtrdlg.bmp", "Contagem"}, {3, 3}, "Estoque\\estwmocf");
    addSeparator();
    addOption({"Emitir relatórios...", "report_list.bmp", "Relatórios..."}, {1, 13}, [this] { offerReports(); });
    // Gives the buttons their state at once, without waiting for the first showing.
    checkpermissao();
}

void ttbestoq::offerReports()
{
    std::vector<menulib::Item> items;
    for (const StockReport& report : stockReports())
        items.push_back({report.caption});
    oMenuShortcut_.showmenu(items, [this](int number) { emitirrelatorios(number); });
}

void ttbestoq::emitirrelatorios(int number)
{
    // Built afresh in the same fixed order, so the number still points to the caption that was
    // picked.
    const std::vector<StockReport> reports = stockReports();
    // With the six reports, 1 runs the first and 6 the last, while 0 or 7 is out of range and runs
    // nothing.
    if (number >= 1 && number <= std::ssize(reports))
        run(reports[number - 1].program, reports[number - 1].arguments);
}

Toolbars::Toolbars(Workstation& ws) : ws_{ws}
{
    // Made first, the window outlives the toolbars that are docked in it.
    ws.component<MainWindow>();
}

// A second call replaces the toolbars, so pointers to the former ones or to their buttons no
// longer hold.
void Toolbars::create()
{
    AtivaBar(ws_, oToolPrinc, "kor");
    AtivaBar(ws_, oToolEstoq, "est");
    AtivaBar(ws_, oToolFatur, "fat");
    AtivaBar(ws_, oToolLivFiscais, "lif");
}

void AtivaBar(Workstation& ws, std::unique_ptr<QToolBar>& toolbar, const QString& module)
{
    // The new toolbar is complete before the old one in the variable is destroyed, so both exist
    // for a moment. "EST" works like "est".
    if (std::unique_ptr<QToolBar> made = toolbarOf(ws, module.toLower()))
        toolbar = std::move(made);
}

} // namespace korvel
