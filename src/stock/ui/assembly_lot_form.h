#pragma once

#include "framework/framework.h"
#include "lookups/branches/branch_lookups.h"
#include "stock/kits/assembly_steps.h"

namespace korvel {

/// What the quote module that opens the form lends it.
struct AssemblyLotHost {
    /// Its choice of a lot: the number, or 0 or 7 for none.
    std::function<std::int64_t()> OrcBrwLote;
    /// Its list of a quote's kit items, given the branch, the quote and "C".
    std::function<void(const QString&, std::int64_t, const QString&)> OrcItMonta;
    /// Bound to "Reserva Produto Acabado": 1 when it is ticked.
    int* nReservaAcabado = nullptr;
    bool lReservaParcialConj = false;
};

/// "Lista de Orçamentos": one step of the kit assembly over the quotes of a lot, or over one quote. `opcao` is one of
/// the modes of assembly_steps.h.
class frmlistaorcamentos : public tformmov {
public:
    frmlistaorcamentos(Workstation& ws, int opcao, AssemblyLotHost host);
    ~frmlistaorcamentos() override;

    /// Applies the chosen order to the list.
    void OrdernarPor();
    /// Prints the assembly list of the marked quotes.
    void ImprimeOrcMontagem();

    const int Opcao;
    const QString SitMon;
    Cursor curPedLote;
    Cursor Funcionario;

    tlabel lblNumLote{"Nº do \\<Lote:"};
    Editor txtNumLote{ws, 0, "999999999"};
    tlabel lblNumPed{"Orça\\<mento:"};
    Editor txtNumPed{ws, 0, "999999"};
    tfilial Tfilial1{ws, "Código da filial inválido!"};
    tlabel lblOrdem{"Classificar p\\<or:"};
    tcombobox cboOrdemPlanilha{ws, tcombobox::Style::List};
    OptionGroup opgOrdem{ws, {"Ascendente", "Descendente"}, Qt::Horizontal};
    tlabel lblFormat{"A\\<parência da Planilha:"};
    tcombobox cboFormat{ws, tcombobox::Style::List};
    Grid Grid1{ws};
    tlabel lblFuncionario{"Funcionário:"};
    tcombobox cboFuncionario{ws, tcombobox::Style::List};
    tcheckbox chkReservaAcabado{ws, "Reserva Produto Acabado"};
    tbutton cmdok{ws};
    tbutton cmdItens{ws, "\\<Itens"};
    tbuttoncancel cmdcancel{ws, "\\<Fechar"};

private:
    Verdict leaveLot();
    Verdict leaveQuote();
    void chooseLot();
    void showList();
    void applyAppearance();
    void press();
    void openItems();
    void clear();

    AssemblyLotHost host_;
    int reservaAcabado_ = 0;
    int& nReservaAcabado_;
    std::int64_t lot_ = 0;
    std::int64_t quote_ = 0;
};

} // namespace korvel
