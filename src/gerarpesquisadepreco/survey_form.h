#pragma once

#include "framework/forms/dialogs.h"
#include "framework/query/editors.h"
#include "gerarpesquisadepreco/price_surveys.h"

#include <QDeadlineTimer>
#include <QProgressBar>

namespace korvel {

class frmGerarPesquisaPreco : public tform {
public:
    explicit frmGerarPesquisaPreco(Workstation& ws);

    teditdate txtDataValidade{ws};
    tcheckbox ChkCustoUltComp{ws, "Preço de lista igual ao custo da última compra"};
    QProgressBar Olecontrol1;
    tbutton cmdOk{ws, "\\<Ok", [this] { generate(); }};
    tbuttoncancel cmdCancelar{ws, "\\<Cancelar"};

private:
    void generate();
    SurveyOutcome createSurveys();
    void showProgress(const SurveyProgress& progress);

    tlabel explanation_{"Este programa irá ler o cadastro de produtos e criar para cada produto uma pesquisa de preço, "
                        "para o fornecedor do cadastro."};
    QDeadlineTimer nextPainting_;
};

/// The whole program: the back office's start-up, and then the form. The password is that of the user whom the
/// settings file names.
void util_gerarpesquisapreco(Workstation& ws, std::optional<QString> password = {});

} // namespace korvel
