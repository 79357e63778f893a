#pragma once

// Small groups of controls that host forms place. Only the navigator has behaviour of its own.

#include "framework/controls/buttons.h"
#include "framework/controls/choices.h"
#include "framework/controls/display.h"
#include "framework/query/editors.h"

namespace korvel {

/// Mark all, and unmark all.
class cntmarcardesmarcartodos : public Container {
public:
    explicit cntmarcardesmarcartodos(Workstation& ws);

    tbutton cmdMarcar{ws};
    tbutton cmdDesmarcar{ws};
};

class tnumord : public Container {
public:
    explicit tnumord(Workstation& ws);

    tlabel Label1{"Número de Ordem:"};
    tedittext txtNumOrd{ws};
};

class tduplica : public Container {
public:
    explicit tduplica(Workstation& ws);

    tlabel Tlabel1{"Nº Duplicata:"};
    tedittext Tedittext1{ws};
};

/// A holder and an account.
class tlpbanco : public Container {
public:
    explicit tlpbanco(Workstation& ws);

    tlabel Label1{"Local Portador:"};
    tcombobox cboCxaBan{ws, tcombobox::Style::Typed, "@R !99"};
    tlabel lblDescr;
    tlabel Label2{"Conta:"};
    tcombobox cboConta{ws, tcombobox::Style::Typed, "@R 999"};
    tlabel lblDescrConta;
};

/// First, previous, next and last over an open work area. The caller's area is selected again after each move.
class tnavegadorsimples : public Container {
public:
    /// An empty `tabela` moves whichever area is selected.
    explicit tnavegadorsimples(Workstation& ws, QString tabela = {});

    /// Enables the buttons that can move; to be called when something else has moved the cursor.
    void ativadesativabotoes();

    QString tabela;
    QString titulomsg = "Atenção Programador (Navegador)";
    /// False cancels a button's move.
    std::function<bool()> antesdemover;
    /// Follows every move; by default it refreshes the form.
    std::function<void()> registromovido;

    tbutton cmdPrimeiro{ws};
    tbutton cmdAnterior{ws};
    tbutton cmdProximo{ws};
    tbutton cmdUltimo{ws};

private:
    Cursor* cursorToMove();
    void move(const std::function<void(Cursor&)>& step);
};

} // namespace korvel
