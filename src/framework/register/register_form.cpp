#include "framework/register/register_form.h"

namespace korvel {

tformcadastro::tformcadastro(Workstation& ws, const QString& sqltabela, const QString& sqlcursor,
                             const QString& caption, std::source_location where)
    : tform{ws, caption, {}, where}, Tescolhe{ws, sqltabela, sqlcursor}
{
    Tescolhe.cmdFind.onClick = [this] {
        pesquisa = true;
        process("C");
    };
    Tescolhe.cmdAdd.onClick = [this] {
        DeNovo = false;
        process("I");
    };
    Tescolhe.cmdEdit.onClick = [this] {
        DeNovo = true;
        if (Tescolhe.EditMode())
            process("A");
        else
            this->ws.menu.opcao = " ";
    };
    Tescolhe.cmdDelete.onClick = [this] { process("E"); };
}

void tformcadastro::Init(const Layout& content)
{
    arrange(*this, vertical({growing(group({}, content)), Tescolhe}));
    // First, so that the operation of an earlier form cannot open Edit and Delete on this one.
    ws.menu.opcao = " ";
    Tescolhe.Init();
}

void tformcadastro::process(const QString& opcao)
{
    ws.menu.opcao = opcao;
    DoProcess();
}

} // namespace korvel
