/*
 * Supplies tests with a small register form over a table of routes, a store holding three of them,
 * and verbs that work the form as a user would. Building the fixture creates the tables, opens the
 * work area TRAJETOS in the chosen kind and then constructs the form. The verbs hand steps to the
 * driver, which plays them once the form runs, so a test lists its steps first and ends with
 * runToTheEnd.
 */
#pragma once

#include "framework/register/register_form.h"
#include "platform/sql/updatable_view.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// A register of delivery routes: code, name and a joined region on one page, the freight on another.
class RouteForm : public tformcadastro {
public:
    explicit RouteForm(Workstation& ws) : tformcadastro{ws, "TRAJETOS", {}, "Trajetos"}
    {
        Tescolhe.sqlhandle = ws.nhEmpresa;
        Tescolhe.sqljoin = "left join ZONAS Z on Z.ZONA = T1.ZONA";
        Tescolhe.sqlfields = "Z.REGIAO";
        Tescolhe.SQLChave = Tescolhe.SQLMemVar = "CODIGO";
        // REGIAO belongs to ZONAS, not to TRAJETOS, so the variables get a column for it before
        // setUp binds region to that name.
        Tescolhe.variables.addColumns({Column::text("REGIAO", 10)});

        const auto setUp = [this](auto& control, const QString& column, const char* label) {
            // The variable drops the table alias and the SQL keeps it: "Z.REGIAO" binds to REGIAO,
            // while a name without a dot, such as CODIGO, stays whole.
            control.bind(Tescolhe.variables, column.section('.', -1));
            control.sqlcoluna = column;
            control.sqllabelordem = label;
            control.sqlaceitaordem = true;
        };
        setUp(code, "CODIGO", "Código");
        setUp(name, "NOME", "Nome");
        setUp(region, "Z.REGIAO", "Região");
        setUp(freight, "FRETE", "Frete");
        setUp(changed, "ALTERADO", "Alteração");
        code.sqlcampochave = code.SQLChaveUpdate = true;
        region.lCampoDeOutraTabela = true;

        arrange(pages.addPage("\\<Geral"), table({{"\\<Código:", code}, {"\\<Nome:", name}, {"\\<Região:", region}}));
        arrange(prices, table({{"\\<Frete:", freight}, {"Alteração:", changed}}));
        arrange(pages.addPage("\\<Valores"), vertical({prices, stretch()}));
        Init(pages);
    }

    tpageframe pages{ws};
    Container prices{ws};
    tedittext code{ws};
    tedittext name{ws};
    tedittext region{ws};
    teditval freight{ws};
    teditdate changed{ws};
    QString operations; ///< the `opcao` of each `DoProcess`

private:
    // Notes the option in both kinds of register, but deletes from the server itself only in
    // pass-through mode. The key comes from the cursor's row OldRec, not from the box.
    void DoProcess() override
    {
        operations += ws.menu.opcao;
        if (ws.menu.opcao == "E" && ws.menu.lCadastroSPT)
            execute(ws, ws.nhEmpresa,
                    {"delete from TRAJETOS where CODIGO = ?", Tescolhe.cursor().row(Tescolhe.OldRec)["CODIGO"]});
    }
};

enum class RegisterKind { PassThrough, View };

class RegisterTest : public StoreTest {
protected:
    // openRoutes runs inside the initializer of form, so the tables and the work area exist before
    // RouteForm is constructed. It may use what StoreTest provides, but neither form nor bar,
    // which do not exist yet.
    explicit RegisterTest(RegisterKind kind) : form{openRoutes(kind)} {}

    /// Tabs to one of the navigator's buttons and presses it.
    FormDriver& press(tbutton& button)
    {
        // The tabs are counted when the step is played, since the distance depends on where the
        // focus is by then. Twenty bounds the loop; if the button is still not reached,
        // expectFocus reports it.
        user.check([this, &button] {
            ASSERT_TRUE(button.isEnabled()) << button.statusTip().toStdString();
            for (int tabs = 0; tabs < 20 && !button.isCurrent(); ++tabs)
                form.moveOn();
        });
        return user.expectFocus(button).press(Qt::Key_Space);
    }

    void findByCode(const char* code)
    {
        press(bar.cmdFind).expectFocus(form.code).type(code);
        press(bar.cmdFind);
    }

    /// Chooses the n-th offered column, counted from 0, as the only sort key.
    void sortBy(int offered)
    {
        user.expectForm("Recuperação dos Dados");
        for (int line = 0; line < offered; ++line)
            user.press(Qt::Key_Down);
        user.type("\t\n").press(Qt::ALT | Qt::Key_O);
    }

    // The default of where is evaluated at the call, so a failure names the test's own line. code
    // and name are kept as pointers and read when the step is played, so they must live until
    // then, as string literals do.
    FormDriver& expectShown(RegisterMode mode, const char* code, const char* name,
                            FormDriver::Where where = FormDriver::Where::current())
    {
        return user.check([=, this] {
            const testing::ScopedTrace trace{where.file_name(), static_cast<int>(where.line()), ""};
            EXPECT_EQ(bar.mode(), mode);
            EXPECT_EQ(form.code.value(), code);
            EXPECT_EQ(form.name.value(), name);
        });
    }

    /// "001 Centro, 002 Serra", as the server has them.
    QString stored()
    {
        QStringList routes;
        for (const Row& row : query(ws, ws.nhEmpresa, "select CODIGO, NOME from TRAJETOS order by CODIGO"))
            routes << row.trimmed("CODIGO") + ' ' + row.trimmed("NOME");
        return routes.join(", ");
    }

    void runToTheEnd()
    {
        user.press(Qt::Key_Escape);
        form.run();
    }

    FormDriver user;
    RouteForm form;
    tescolhe& bar = form.Tescolhe;

private:
    Workstation& openRoutes(RegisterKind kind)
    {
        // The times surround 10 March: a second before it begins, an evening within it and the
        // midnight that ends it. Route 003 has no zone, so the left join keeps it without a
        // region.
        for (const char* statement :
             {"create table ZONAS (ZONA int, REGIAO varchar(10))", "insert into ZONAS values (1, 'Sul')",
              "create table TRAJETOS (CODIGO char(3) primary key, NOME varchar(30), ZONA int, "
              "FRETE numeric(8,2) default 9, ALTERADO datetime)",
              "insert into TRAJETOS values ('001', 'Centro', 1, 10, '20250309 23:59:59')",
              "insert into TRAJETOS values ('002', 'Serra Velha', 1, 35.5, '20250310 18:30:00')",
              "insert into TRAJETOS values ('003', 'Serra Alta', null, 50, '20250311')"})
            execute(ws, ws.nhEmpresa, statement);

        ws.menu.lCadastroSPT = kind == RegisterKind::PassThrough;
        if (ws.menu.lCadastroSPT)
            ws.areas.open("TRAJETOS", emptyCursorOf(ws, ws.nhEmpresa, "TRAJETOS"));
        else
            ws.areas.open("TRAJETOS", *openView(ws.nhEmpresa, {"TRAJETOS", {"CODIGO"}}).rows);
        return ws;
    }
};

} // namespace korvel::test
