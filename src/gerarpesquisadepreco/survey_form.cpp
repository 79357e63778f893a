/*
 * Collects a validity date and a cost option, asks for confirmation and hands both to
 * createPriceSurveys, which writes the surveys. The run takes place inside the Ok click, so what
 * the user sees meanwhile depends on showProgress, called back before each stage of each product.
 * createSurveys keeps both buttons disabled for that time and resets nextPainting_, the deadline
 * that spaces the repaints.
 */
#include "gerarpesquisadepreco/survey_form.h"

#include "datalayer/messages.h"
#include "framework/protocol/form_stack.h"
#include "shell/back_office/kvinic.h"

#include <QScopeGuard>

namespace korvel {
namespace {

/// Painting for every product would take longer than writing it.
constexpr std::chrono::milliseconds paintingInterval{100};

} // namespace

frmGerarPesquisaPreco::frmGerarPesquisaPreco(Workstation& ws)
    : tform{ws, "Gerar Pesquisa de Preço", "Util_GerarPesquisaPreco"}
{
    explanation_.setWordWrap(true);
    explanation_.setColumns(56);
    Olecontrol1.setValue(0);
    arrange(*this, vertical({explanation_, separator(), horizontal({"Data de validade", txtDataValidade, stretch()}),
                             ChkCustoUltComp, Olecontrol1, horizontal({stretch(), cmdOk, cmdCancelar})}));
    layout()->setSpacing(12);
}

void frmGerarPesquisaPreco::generate()
{
    if (txtDataValidade.isEmpty()) {
        aviso(ws, "Data de validade é informação obrigatória!");
        return txtDataValidade.focus();
    }
    if (Confirme(ws) != "S")
        return;

    // The guard in createSurveys has enabled both buttons again by now, so disabling Ok after a
    // success lasts, and the same form cannot repeat the run.
    switch (createSurveys()) {
    case SurveyOutcome::Created: cmdOk.setEnabled(false); return aviso(ws, "Pesquisa de preço criada com sucesso!");
    case SurveyOutcome::NothingToDo: return aviso(ws, "Não existem produtos sem composição!");
    case SurveyOutcome::Failed: return;
    }
}

SurveyOutcome frmGerarPesquisaPreco::createSurveys()
{
    const auto enableButtons = [this](bool enabled) {
        cmdOk.setEnabled(enabled);
        cmdCancelar.setEnabled(enabled);
    };
    enableButtons(false);
    // A guard and not trailing calls, because showProgress can throw out of the run, and the
    // buttons must come back then too.
    const auto done = qScopeGuard([&] {
        enableButtons(true);
        Mens(ws, {});
        // What an impatient user typed meanwhile must neither answer the closing message nor start another run.
        keyboard.clear();
    });

    Mens(ws, "Aguarde. Selecionando os produtos...");
    // A default deadline has already expired, so the first progress call paints at once.
    nextPainting_ = {};
    return createPriceSurveys(ws, {txtDataValidade.date(), ChkCustoUltComp.isChecked()},
                              [this](const SurveyProgress& progress) { showProgress(progress); });
}

void frmGerarPesquisaPreco::showProgress(const SurveyProgress& progress)
{
    auto& forms = ws.component<FormStack>();
    const bool isBetweenProducts = progress.stage == SurveyProgress::Stage::Survey;
    // The last product is painted whatever the deadline, so the bar ends full even when the one
    // before was painted 10 ms ago.
    if (nextPainting_.hasExpired() || progress.product == progress.products) {
        // The maximum goes first: QProgressBar ignores a value beyond its range, and product 250
        // would not show against the initial 100.
        Olecontrol1.setMaximum(progress.products);
        Olecontrol1.setValue(progress.product);
        Mens(ws, isBetweenProducts ? "Criando pesquisa ..." : "Criando composição ...");
        forms.repaint();
        nextPainting_.setRemainingTime(paintingInterval);
    }
    // Postponed exceptions are let out only before a survey, when no product is half done. Before
    // the compositions, the current product would be left without them.
    if (isBetweenProducts)
        forms.throwPostponed();
}

void util_gerarpesquisapreco(Workstation& ws, std::optional<QString> password)
{
    ws.program.sistema = "uti";
    kvinic(ws, {.title = "Ferramenta - Gerar Pesquisa de Preço",
                .command = [&ws] { frmGerarPesquisaPreco{ws}.run(); },
                .password = std::exchange(password, std::nullopt)});
}

} // namespace korvel
