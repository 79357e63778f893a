#pragma once

#include "framework/controls/layout.h"
#include "framework/register/navigator.h"

namespace korvel {

/// The form of a register: the derived form's controls over a record navigator.
///
///     RouteForm(Workstation& ws) : tformcadastro{ws, "TABROTECAD"}
///     {
///         code_.bind(Tescolhe.variables, "CODROTA");
///         code_.sqlcoluna = "CODROTA";
///         code_.sqlcampochave = code_.SQLChaveUpdate = true;
///         Init(table({{"\\<Código:", code_}}));
///     }
class tformcadastro : public tform {
public:
    /// See `tescolhe` for the table and its cursor.
    tformcadastro(Workstation& ws, const QString& sqltabela, const QString& sqlcursor = {},
                  const QString& caption = "Form Cadastro",
                  std::source_location where = std::source_location::current());

    tescolhe Tescolhe;
    /// True once Edit was pressed, until New/Save is.
    bool DeNovo = false;
    /// Set when the form opens and by each Find; only the derived form clears it.
    bool pesquisa = true;

protected:
    /// Ends the derived form's constructor: arranges its controls and starts the navigator.
    void Init(const Layout& content);

    /// Follows the navigator's own work, with `ws.menu.opcao` set: "C" after both presses of Find, "I" after New and
    /// after every Save, "A" when an edit begins, "E" after a delete. The navigator's mode tells the two presses
    /// apart; a Save that met a duplicate key has `violouchave` set and has not left its mode.
    ///
    /// Under "E" a pass-through register deletes the server's row.
    virtual void DoProcess() = 0;
    /// A form that prints writes its page footer and header here.
    virtual void quebrapagina() {}

private:
    void process(const QString& opcao);
};

} // namespace korvel
