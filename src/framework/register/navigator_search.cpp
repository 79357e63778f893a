// Find: the search by example.

#include "datalayer/messages.h"
#include "datalayer/sql/road.h"
#include "datalayer/sql/sql.h"
#include "framework/register/form_walks.h"
#include "framework/register/navigator.h"
#include "framework/register/order_dialog.h"
#include "platform/sql/updatable_view.h"

#include <QScopedValueRollback>

namespace korvel {
namespace {

bool agreesToSearchAll(Workstation& ws)
{
    return ws.prompts.ask({"Nenhum campo do filtro foi preenchido !\rDeseja retornar os registros sem filtrá-los ?\r"
                           "(limite de 1000 registros)",
                           "Atenção", MessageBox::Icon::Question, MessageBox::Buttons::YesNo, Answer::Yes}) ==
           Answer::Yes;
}

/// Reports nothing, so that the cap is off again before any message, and so that the timer can use it.
SqlResult sendSearch(Workstation& ws, const Handle& handle, const Statement& select, bool capsByRowCount)
{
    if (!capsByRowCount)
        return send(ws, handle, select);

    if (SqlResult capped = send(ws, handle, QString{"Set RowCount %1"}.arg(unfilteredRowCap)); capped.error)
        return capped;
    SqlResult found = send(ws, handle, select);
    SqlResult freed = send(ws, handle, "Set RowCount 0");
    return freed.error ? std::move(freed) : std::move(found);
}

} // namespace

void tescolhe::pressFind()
{
    if (PesqMode)
        return;
    if (FindMode()) {
        if (PesquisaSQL())
            enter(RegisterMode::Browse);
        return;
    }

    mode_ = RegisterMode::Find;
    Cursor& rows = selectCursor();
    rows.goTo(rows.rowCount() + 1);
    variables.blank();
    form()->refresh();
    SetCaption();
    SetAllProp(*form());
    setButtons(forFinding(buttons()));
    focusFirstInput();
}

void tescolhe::repeatSearch()
{
    if (!isPassThrough_)
        return;
    if (FindMode())
        mode_ = RegisterMode::Browse;
    const QScopedValueRollback repeating{PesqMode, true};
    cmdFind.validate();
    NavRefresh();
}

Search tescolhe::PreenchePesquisaSQL()
{
    // A view may be open under a short alias.
    const ViewDefinition* view = viewDefinition(cursor());
    Search search{view ? view->table : sqltabela, sqljoin, sqlfields, sqlwhere};

    for (Field* field : inputsOf(*form())) {
        QueryProperties* control = queryPropertiesOf(*field);
        if (!control)
            continue;
        const auto condition =
            isOnDisabledPage(*field) ? std::nullopt : conditionOf(filledIn(*field), ws.server.isOracle());
        control->SQLFiltrouCol = condition.has_value();
        if (condition) {
            search.conditions.push_back(*condition);
            search.isByKey = control->sqlcampochave;
        }
    }
    return search;
}

bool tescolhe::PesquisaSQL()
{
    SkipProcura = false;
    const Search search = PreenchePesquisaSQL();
    const bool isUnfiltered = search.conditions.empty();
    if (isUnfiltered && !agreesToSearchAll(ws))
        return false;

    const Cursor counted = query(ws, sqlhandle, search.count());
    if (counted.failed())
        return false;
    const std::int64_t total = counted.integer("Total");
    const QString order = search.isByKey && total <= 1 ? QString{} : frmOrder(*form());
    if (total == 0) {
        aviso(ws, "Não há registros para pesquisar!");
        return false;
    }

    const bool isOracle = ws.server.isOracle();
    const Statement select = search.select(order, isUnfiltered && isOracle && total > unfilteredRowCap);
    if (!fetch(select, isUnfiltered && !isOracle))
        return false;

    sqlprocura = select.text();
    SkipProcura = search.isByKey && cursor().rowCount() == 1;
    ButtonRefresh();
    NavRefresh();
    cmdPesquisa.setEnabled(!SkipProcura);
    return true;
}

/// A failure leaves the cursor as it was. A view stays one, or what is edited next would never reach the server.
bool tescolhe::fetch(const Statement& select, bool capsByRowCount)
{
    const Statement sent = inServerDialect(ws, select);
    const auto search = [&ws = ws, handle = sqlhandle, sent, capsByRowCount] {
        return sendSearch(ws, handle, sent, capsByRowCount);
    };

    std::optional<SqlError> error;
    if (viewDefinition(cursor())) {
        error = requery(cursor(), search);
    } else {
        SqlResult result = search();
        error = result.error;
        if (!error)
            ws.areas.open(sqlcursor, rowsOf(ws, select, std::move(result)));
    }
    if (error)
        reportFailure(ws, sent.text(), *error);
    return !error;
}

} // namespace korvel
