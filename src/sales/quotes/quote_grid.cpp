#include "sales/quotes/quote_grid.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/cursor_helpers.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "framework/forms/front_store_customer.h"
#include "framework/protocol/keyboard.h"
#include "platform/value/text.h"
#include "stock/lots/lot_reservations.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvel {
namespace {

constexpr auto linesAlias = "tmpIGrdOrc";
/// The code boxes of item, supplier, order, customer document and note number, whose F8 opens their search.
constexpr auto codeBoxes = "TXTFITECOD TXTFFORNECEDOR TXTFNUMPED TXTFCLICGCCPF TXTFNUMNF";

bool isQuoteForm(const QuoteForm& form)
{
    return form.name.trimmed().toLower().startsWith("frmorca");
}

bool isDeliveryType(const QString& type)
{
    return type == "C" || type == "F" || type == "E";
}

/// A line of a service sold in place of goods: "T" and at least four more characters.
bool isServiceLine(const Record& line)
{
    const QString code = line.trimmed("codinterno");
    return code.startsWith('T') && code.size() >= 5;
}

bool hasNumericColumn(const Cursor& cursor, const char* name)
{
    const int position = cursor.columns().find(name);
    if (position < 0)
        return false;
    const ColumnType type = cursor.columns()[position].type;
    return type == ColumnType::Number || type == ColumnType::Integer;
}

/// The branch's delivery type for new lines, or the general one, or "C". The form's own comes before both.
QString defaultDeliveryType(Workstation& ws, const std::optional<QString>& formsOwn)
{
    const QString chosen =
        formsOwn ? formsOwn->trimmed() : fObterValorParametro(ws, "TIPO_ENTREGA_PADRAO", ws.branch.m_rFilialDefault);
    if (isDeliveryType(chosen))
        return chosen;
    const QString general = legacyTable(ws, "paramet.cad").trimmed("ENTRDEFA");
    return isDeliveryType(general) ? general : "C";
}

void appendBlankLine(Workstation& ws, QuoteForm& form, const QString& deliveryType)
{
    Cursor& lines = ws.areas[linesAlias];
    lines.append({{"qtd", 1}, {"tpentrega", deliveryType}});
    if (form.lOrcEmpenho.value_or(false))
        lines.set({{"ordem", form.geraordemitemempenho(true)},
                   {"unidadenf", ""},
                   {"quantnf", 1},
                   {"precounitnf", 0},
                   {"precototalnf", 0},
                   {"cotacaoperdida", 0},
                   {"acessatexto", "..."},
                   {"textotecnico", ""}});
}

/// Why the line may not be deleted; empty when it may.
QString refusalOf(const Workstation& ws, const Cursor& lines)
{
    if (isServiceLine(lines) && ws.company.cProd_Fora_Est != "S")
        return "Serviço associado.\rNão pode ser excluído!";
    if (hasNumericColumn(lines, "prodrelac") && !lines["prodrelac"].isEmpty())
        return "Produto participando de promoção.\rNão pode ser excluído!";
    return {};
}

/// Lowers a reservation counter of the stock row, never below 0, on the server.
void lowerCounter(Workstation& ws, const char* counter, const QString& product, const QString& branch, Decimal quantity)
{
    const QString lowered = ws.server.isOracle() ? QString{"greatest(%1 - ?, 0)"}.arg(counter)
                                                 : QString{"case when %1 - ? < 0 then 0 else %1 - ? end"}.arg(counter);
    Statement statement{QString{"update ITEMFILEST set %1 = %2 where CODPRO = ? and FILIAL = ?"}.arg(counter, lowered),
                        quantity};
    if (!ws.server.isOracle())
        statement.bind(quantity);
    statement.bind(product);
    statement.bind(branch);
    execute(ws, ws.nhEmpresa, statement);
}

/// The deleted lines of a stored quote that the save must take back.
void recordDeleted(Workstation& ws, const QuoteForm& form, const Cursor& lines, const Record& stored)
{
    if (!ws.areas.isOpen("CurItApagado"))
        ws.areas.open("CurItApagado", Cursor{lines.columns()});
    else
        AtualizarCursor(ws, "CurItApagado");
    Cursor& deleted = ws.areas["CurItApagado"];
    deleted.appendFrom(lines);
    if (form.cFilAnt != ws.branch.mFilUsua)
        deleted.set("pendente", stored.trimmed("LIBQUANT") == "*" ? "*" : "");
}

/// What the stored quote reserved for the line: its product and item row, or no row when it holds no reservation.
struct StoredReservation {
    QString product;
    Cursor item;
};

/// Nothing when it could not be read: the line must not go while its reservation might stay.
std::optional<StoredReservation> storedReservationOf(Workstation& ws, const QuoteForm& form, const Cursor& lines)
{
    const FailureWatch watch{ws};
    const QString code = lines.trimmed("codinterno");
    const bool byCode = ws.company.mChaveMovimFl == "C";
    StoredReservation stored;
    stored.product = query(ws, ws.nhEmpresa,
                           {QString{"select CODPRO from PRODUTOCAD where %1 = ?"}.arg(byCode ? "CODPRO" : "CODINTERNO"),
                            byCode ? StrZero(code, 5) : code})
                         .text("CODPRO");
    stored.item = query(ws, ws.nhEmpresa,
                        {"select * from ITEMCLICAD where FILIAL = ? and NUMPED = ? and CODPRO = ?"
                         " and RESERVA = 'S' and ITEM = ?",
                         form.cFilAnt, form.nNumPed, stored.product, lines["numite"]});
    if (watch.sawFailure())
        return {};
    return stored;
}

/// Gives back on the server what the stored quote reserved for the line.
void releaseReservations(Workstation& ws, const QuoteForm& form, const Cursor& lines, const StoredReservation& stored)
{
    const Cursor& item = stored.item;
    const QString branch = isBlank(lines.text("filretant")) ? form.cFilAnt : lines.trimmed("filretant");
    lowerCounter(ws, "QTDERESERV", stored.product, branch, lines.number("qtdant"));
    if (!isBlank(lines.text("flagmostrant")))
        lowerCounter(ws, "RESERVMOSTRUARIO", stored.product, branch, lines.number("qtdant"));
    update(ws, ws.nhEmpresa, "ITEMCLICAD", {{"RESERVA", "N"}},
           {"FILIAL = ? and NUMPED = ? and CODPRO = ? and TIPOENTR = ? and NUMCARGA = ? and ITEM = ? and RESERVA = 'S'",
            form.cFilAnt, form.nNumPed, stored.product, item["TIPOENTR"], item["NUMCARGA"], item["ITEM"]});
}

/// Deletes the services that hang on the line, and for a stored quote notes their items for the save.
void deleteServicesOf(Workstation& ws, const QuoteForm& form, Cursor& lines, int lineNumber)
{
    if (!ws.areas.isOpen("curProdutoServico"))
        return;
    // A line without services must not take every text line with it.
    const Value service = lines.row(lineNumber)["numserv"];
    if (service.isEmpty())
        return;
    Cursor& attached = ws.areas["curProdutoServico"];
    for (attached.goTop(); !attached.atEnd(); attached.skip())
        if (attached["numserv"] == service)
            attached.markDeleted();

    if (!form.isnew && !ws.areas.isOpen("curServicosPApagar"))
        ws.areas.open("curServicosPApagar", Cursor{Columns{Column::number("numitem", 10)}});
    for (lines.goTop(); !lines.atEnd(); lines.skip())
        if (isServiceLine(lines) && lines["numserv"] == service) {
            if (!form.isnew)
                ws.areas["curServicosPApagar"].append({{"numitem", lines["numite"]}});
            // The line itself goes last, with its lots.
            if (lines.rowNumber() != lineNumber)
                lines.markDeleted();
        }
}

/// Deletes the lines of the line's promotion and its standard text.
void deleteDependentsOf(Workstation& ws, Cursor& lines, int lineNumber)
{
    if (hasNumericColumn(lines, "prodrelac"))
        for (lines.goTop(); !lines.atEnd(); lines.skip())
            if (lines.integer("prodrelac") == lineNumber)
                lines.markDeleted();

    const Row line = lines.row(lineNumber);
    if (isServiceLine(line) && ws.company.cProd_Fora_Est == "S" && ws.areas.isOpen("curtextopadrao")) {
        Cursor& texts = ws.areas["curtextopadrao"];
        for (texts.goTop(); !texts.atEnd(); texts.skip())
            if (texts.trimmed("codpro") == line.trimmed("codinterno") && texts["numite"] == line["numite"])
                texts.markDeleted();
    }
}

void refuseDeletion(Workstation& ws, const Cursor& lines)
{
    aviso(ws, "O item " + lines.trimmed("codinterno") +
                  " não foi excluído: não foi possível liberar as suas reservas.\rEle continua no orçamento.");
}

/// The line goes with every reservation that it holds, or stays with all of them: the server's part is one
/// transaction, and the screen's cursors change only once it has been committed.
void deleteLine(Workstation& ws, QuoteForm& form, Cursor& lines)
{
    std::optional<StoredReservation> stored;
    if (!form.isnew && hasNumericColumn(lines, "qtdant")) {
        stored = storedReservationOf(ws, form, lines);
        if (!stored)
            return refuseDeletion(ws, lines);
    }
    const bool isReserved = stored && !stored->item.isEmpty();

    const int lineNumber = lines.rowNumber();
    const Row line = lines.row(lineNumber);
    const Cursor* lotScreen = ws.areas.find("CurReservaLote");
    const std::optional<Cursor> lotScreenBefore = lotScreen ? std::optional{*lotScreen} : std::nullopt;
    {
        Transaction together{ws, ws.nhEmpresa};
        if (isReserved)
            releaseReservations(ws, form, lines, *stored);
        Del_Reserva_Lote_Item(ws, {.filial = form.cFilAnt,
                                   .numPed = form.isnew ? form.nNumPedResLote : form.nNumPed,
                                   .isNew = form.isnew,
                                   .product = line.trimmed("codinterno"),
                                   .item = line.integer("numite")});
        if (!together.commit()) {
            if (lotScreenBefore)
                ws.areas["CurReservaLote"] = *lotScreenBefore;
            lines.goTo(lineNumber);
            return refuseDeletion(ws, lines);
        }
    }

    lines.goTo(lineNumber);
    if (isReserved)
        recordDeleted(ws, form, lines, stored->item);
    deleteServicesOf(ws, form, lines, lineNumber);
    deleteDependentsOf(ws, lines, lineNumber);
    lines.goTo(lineNumber);
    lines.markDeleted();
}

void bindShortcuts(Workstation& ws, const std::function<void()>& addLine, const std::function<void()>& deleteLine)
{
    Keyboard& keyboard = ws.component<Keyboard>();
    keyboard.setHotKey(Qt::CTRL | Qt::Key_Insert, addLine);
    keyboard.setHotKey(Qt::Key_F2, addLine);
    keyboard.setHotKey(Qt::CTRL | Qt::Key_Delete, deleteLine);
    keyboard.setHotKey(Qt::Key_F4, deleteLine);
}

QString codeOfNextLine(Cursor& lines)
{
    const KeepRow keep{lines};
    if (!lines.atEnd())
        lines.skip();
    return lines.text("CODINTERNO");
}

void deleteLineUndisturbed(Workstation& ws, QuoteForm& form)
{
    bindShortcuts(ws, {}, {});
    const auto bindAgain = qScopeGuard([&ws, &form] {
        bindShortcuts(
            ws, [&form] { form.cmdaddProduto(); }, [&ws, &form] { fRetornarProxProduto(ws, form); });
    });
    DelProduto(ws, form);
}

} // namespace

bool DelProduto(Workstation& ws, QuoteForm& form)
{
    if (!isQuoteForm(form))
        return true;
    Keyboard& keyboard = ws.component<Keyboard>();
    keyboard.setHotKey(Qt::Key_F4, {});
    // Whatever happens, F4 works again afterwards; it was left dead when there was no line.
    const auto giveBack = qScopeGuard(
        [&ws, &form, &keyboard] { keyboard.setHotKey(Qt::Key_F4, [&ws, &form] { DelProduto(ws, form); }); });

    Cursor& lines = ws.areas[linesAlias];
    if (lines.atEnd())
        return true;
    if (const QString refusal = refusalOf(ws, lines); !refusal.isEmpty())
        aviso(ws, refusal);
    else
        deleteLine(ws, form, lines);

    const bool hasLines = lines.goBottom();
    if (hasLines)
        form.coldcoditemvalue = lines.trimmed("codinterno");
    else
        appendBlankLine(ws, form, defaultDeliveryType(ws, {}));
    form.refreshItems(hasLines);
    form.calcdesconto();

    if (form.activeColumn().toUpper() != "COLFCODIGO") {
        form.calctotalgeral();
        if (lines.visibleCount() > 0)
            form.showCode(lines.trimmed("codinterno"));
        else
            form.validateCode();
    }
    form.createcondpag(true);
    return true;
}

void fRetornarProxProduto(Workstation& ws, QuoteForm& form)
{
    if (!form.glcontroleatalhogrid)
        return;
    const QScopedValueRollback running{form.glcontroleatalhogrid, false};

    const QString next = codeOfNextLine(ws.areas[linesAlias]);
    deleteLineUndisturbed(ws, form);

    // Past the end, the next F4 would find nothing to delete.
    Cursor& lines = ws.areas[linesAlias];
    const int leftOn = lines.rowNumber();
    if (!lines.locate("CODINTERNO", next))
        lines.goTo(leftOn);
}

void AddProduto(Workstation& ws, QuoteForm& form)
{
    if (form.name.trimmed().compare("frmorca", Qt::CaseInsensitive) != 0)
        return;
    Cursor& lines = ws.areas[linesAlias];
    if (std::ranges::any_of(lines, [](const Row& line) { return line["codinterno"].isEmpty(); }))
        return;
    appendBlankLine(ws, form, defaultDeliveryType(ws, form.cEntrDefa));
}

bool DelFormPag(Workstation& ws, const QString& activeForm)
{
    const QString name = activeForm.trimmed().toLower();
    if (name.isEmpty() || !QString{"frmorca_frmpag"}.contains(name))
        return true;
    Cursor& payments = ws.areas[QString{"frmorca"}.contains(name) ? "tmpForPag" : "itensfpg"];
    payments.markDeleted();
    if (!payments.skip())
        payments.goBottom();
    return true;
}

bool f8Process(Workstation& ws, const QString& activeControl)
{
    const bool isCodeBox = !activeControl.isEmpty() && QString{codeBoxes}.contains(activeControl.toUpper());
    ws.component<FrontStoreCustomer>().f8pressed = isCodeBox;
    if (isCodeBox)
        ws.component<Keyboard>().push(Qt::Key_Tab);
    return isCodeBox;
}

} // namespace korvel
