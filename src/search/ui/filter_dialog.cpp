/*
 * Shows the filter rows of a report as a dialog, lets the user choose operators, values and
 * output, and turns the answer into queries. fFiltro prepares the call and the stored print
 * options, then runs FilterForm, whose boxes are bound to the values in the caller's Filter, so
 * edits land there directly. Leaving a box runs the row's check; printing repeats the checks,
 * settles the output, builds the conditions and fills the cursors. The focus handlers share
 * nindice and focusedRow_ to tell when a multiple selection was just left. Rows are numbered from
 * 1 throughout, while rows_ is indexed from 0.
 */
#include "search/ui/filter_dialog.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/sql/named_cursors.h"
#include "datalayer/sql/sql.h"
#include "fiscal/expression/expression.h"
#include "fiscal/printing/print_options.h"
#include "fiscal/ui/print_dialogs.h"
#include "framework/forms/dialogs.h"
#include "framework/protocol/entry.h"
#include "platform/value/text.h"
#include "search/ui/filter_lookups.h"
#include "search/validators/registry.h"

#include <QScopeGuard>

namespace korvel {
namespace {

// The text before the first blank is the operator as a row stores it. The containment entry has to
// stay last, because rows that are not text get only the first six.
const QStringList operatorEntries{"= (Igual)",           "> (Maior que)",  ">= (Maior ou Igual)", "< (Menor que)",
                                  "<= (Menor ou Igual)", "<> (Diferente)", "$ (Contido)"};

enum class SpecialRow { None, Currency, PaymentCondition };

// Either sign is enough: the row's treatment code or the type of its present value. Such rows get
// no mask and no F3 lookup.
bool isDateRow(const FilterRow& row)
{
    return row.pTrata.startsWith("*D") || row.pValor.type() == Value::Type::Date ||
           row.pValor.type() == Value::Type::DateTime;
}

/// The row's check as an expression; empty for none.
QString checkOf(const FilterRow& row, int n, SpecialRow& special)
{
    // The name picks the argument list the check expects. A name without a case of its own takes
    // the standard form: Abc in row 3 becomes Abc(value, 3, 38, 3). The special kind is written
    // only for currency and payment rows, so the caller has to start it at None.
    const QString name = row.RotValid.trimmed();
    const QString number = QString::number(n);
    const QString standard = name + "(value, " + number + ", 38, " + number + ")";
    if (name.isEmpty())
        return {};
    if (name.startsWith("VSimNao"))
        return "VSimNao(value)";
    if (name == "VFilMoed") {
        special = SpecialRow::Currency;
        return "vFilMoed(value, " + number + ")";
    }
    if (name == "VCodCart" || name.left(8) == "CompDat1" || name.left(4) == "VMod")
        return name + "(value)";
    if (name.startsWith("vmodregsai", Qt::CaseInsensitive))
        return "vmodregsai(value)";
    if (name == "VFil1" || name == "VEmp")
        return name + "(value, " + number + ", 38, " + number + ", 1)";
    if (name == "VFilial")
        return "VFilial(value, pValor(1), 38, " + number + ", 0)";
    if (name == "VMes")
        return "VMes(value, 38, " + number + ")";
    if (name == "VFil3")
        return "VFilial(value, pValor(1), 38, " + number + ", MFilObrig)";
    if (name.left(8) == "CompData" || name.startsWith("vDataFFiltro"))
        return name;
    if (name.left(21).compare("fvalidarcondicaopagto", Qt::CaseInsensitive) == 0) {
        special = SpecialRow::PaymentCondition;
        return name;
    }
    // Comes after the named cases, so they win even when the row carries this mark; otherwise the
    // text is taken as a complete expression.
    if (row.pAbrir == "9")
        return name;
    return standard;
}

/// The mask of a row: the evaluated picture, with a branch row's replaced first.
QString maskOf(Workstation& ws, FilterRow& row)
{
    // The picture is evaluated as an expression below, so it carries its own quotes. A branch code
    // of width 3 gives '99!': digits, then one free upper-case character.
    if (isBranchCodeRow(row))
        row.pPictur = '\'' + QString{branchCodeWidth(ws) - 1, '9'} + "!'";
    if (isBlank(row.pPictur))
        return {};
    try {
        ExpressionScope none;
        const QString picture = textOperand(Expression{row.pPictur}.evaluate(none));
        // A leading K is no position of the mask: K999 leaves 999.
        if (picture.startsWith("K", Qt::CaseInsensitive))
            return picture.mid(1);
        return picture;
    } catch (const ExpressionError&) {
        // A picture that cannot be evaluated costs the row its mask, not the dialog.
        return {};
    }
}

/// The width of a text column of a server table; 0 when the table has no such column.
int columnWidth(Workstation& ws, const QString& table, const QString& column)
{
    if (isBlank(table) || isBlank(column))
        return 0;
    // Tables in the common list, kept in lower case, are asked for on the shared connection,
    // others on the company's.
    const Handle& handle = ws.server.aTabComuns.contains(table.trimmed().toLower()) ? ws.nh : ws.nhEmpresa;
    if (!tableExists(ws, handle, table))
        return 0;
    const Cursor empty = emptyCursorOf(ws, handle, table.trimmed());
    const Columns& columns = empty.columns();
    const int found = columns.find(column.trimmed());
    return found >= 0 && columns[found].type == ColumnType::Text ? columns[found].width : 0;
}

/// One row: its caption, its operator and its box.
struct RowControls {
    RowControls(Workstation& ws, FilterRow& row, const QString& mask)
        : titulo{row.pNomCampo}, Sinal{ws, tcombobox::Style::List}, campo{ws, row.pValor, mask}
    {
    }

    tlabel titulo;
    tcombobox Sinal;
    Editor campo;
    QString valida;
    SpecialRow special = SpecialRow::None;
    bool fillsZeros = true; ///< the box's tag is not "NAO"
    int width = 0;
};

// The dialog itself. It keeps references to the filter and the call, so both must outlive it;
// fFiltro holds them for the whole run.
class FilterForm : public tform {
public:
    FilterForm(Workstation& ws, Filter& filter, const FilterCall& call);

    // The answer fFiltro returns: true only after the queries ran, or when there were no rows to
    // ask about.
    bool confirmed = false;

private:
    void setUp(int n);
    /// The table whose query the row's condition goes to.
    const QString& tableOf(int n) const { return call_.pqtcam2 > 0 && n > call_.pqtcam1 ? call_.parq2 : call_.parq1; }
    void setUpCurrencyRow(RowControls& controls, FilterRow& row);
    Verdict checkRow(int n);
    bool pressF3(int n);
    void print();
    void passMultipleSelection();
    void parameters();
    void cancel();
    bool finish();

    Filter& filter_;
    const FilterCall& call_;
    // Held by pointer, so the controls keep their addresses while the vector grows and the form
    // refers to them.
    std::vector<std::unique_ptr<RowControls>> rows_;
    /// The row whose box has, or last had, the focus; 0 once another field took it.
    int focusedRow_ = 0;
    /// The last row of several choices, and its answer, when "Imprimir" last sent the focus back to it.
    std::optional<std::pair<int, Value>> returnedTo_;
    tbutton cmdParametros{ws, "\\<Parâmetros", [this] { parameters(); }};
    tbutton cmdImprimir{ws, "\\<Imprimir", [this] { print(); }};
    tbuttoncancel cmdCancelar{ws, "\\<Cancelar"};
};

FilterForm::FilterForm(Workstation& ws, Filter& filter, const FilterCall& call)
    : tform{ws, call.pcaption ? "Filtro -> " + call.pcaption->trimmed() : "Filtro ", "fFiltro"}, filter_{filter},
      call_{call}
{
    std::vector<std::vector<Layout>> lines;
    for (int n = 1; n <= std::ssize(filter.rows); ++n) {
        setUp(n);
        RowControls& controls = *rows_.back();
        lines.push_back({controls.titulo, controls.Sinal, controls.campo});
    }
    cmdImprimir.setDefault(true);
    cmdImprimir.onGotFocus = [this] { passMultipleSelection(); };
    // Reaching these buttons breaks the direct path from a box to the print button, so
    // passMultipleSelection does nothing afterwards.
    cmdParametros.onGotFocus = cmdCancelar.onGotFocus = [this] { focusedRow_ = 0; };
    cmdCancelar.onClick = [this] { cancel(); };

    std::vector<Layout> content;
    if (!lines.empty())
        content.push_back(table(lines));
    content.push_back(separator());
    content.push_back(horizontal({stretch(), cmdParametros, cmdImprimir, cmdCancelar}));
    arrange(*this, vertical(content));

    // The boxes come first, and then the operators, so that typing goes from value to value.
    std::vector<Field*> boxes;
    for (const auto& controls : rows_)
        boxes.push_back(&controls->campo);
    setFieldOrder(boxes);
    if (rows_.empty()) {
        cmdImprimir.focus();
    } else {
        // A starting row outside 1 to the number of rows falls back to the first.
        const int first = call.pcampofoco >= 1 && call.pcampofoco <= std::ssize(rows_) ? call.pcampofoco : 1;
        rows_[first - 1]->campo.focus();
    }
}

void FilterForm::setUp(int n)
{
    FilterRow& row = filter_.row(n);
    const bool isDate = isDateRow(row);
    const QString mask = isDate ? QString{} : maskOf(ws, row);
    auto& controls = *rows_.emplace_back(std::make_unique<RowControls>(ws, row, mask));

    // A null value counts as text and so is offered the containment operator as well.
    const bool isTextRow = row.pValor.type() == Value::Type::Text || row.pValor.isNull();
    controls.Sinal.setChoices(isTextRow ? operatorEntries : operatorEntries.mid(0, 6));
    // Compares the stored operator, without trailing blanks, with the first word of each entry. An
    // unknown one yields -1, and containment on a number row yields 6 with only six choices; both
    // leave the box without a preselection from the row.
    const int preselected = static_cast<int>(operatorEntries.indexOf([&row] {
        for (const QString& entry : operatorEntries)
            if (entry.section(' ', 0, 0) == trimRight(row.pOper))
                return entry;
        return QString{};
    }()));
    if (preselected >= 0 && preselected < controls.Sinal.count())
        controls.Sinal.choose(preselected);
    controls.Sinal.setEnabled(row.pMudaOper);

    controls.campo.bind(row.pValor);
    if (isDate)
        controls.campo.yearTolerance = ws.program.mAnoTol;
    controls.fillsZeros = !row.pTrata.startsWith("*E") && !row.pTrata.startsWith("E");
    // A number or a date is as wide as its mask.
    const int typed = row.pValor.type() == Value::Type::Text ? static_cast<int>(row.pValor.text().size()) : 0;
    controls.width = std::max(TextMask{mask}.length(), typed);
    // The server is asked for the column's width only when neither a mask nor the present text
    // gives one.
    if (row.pValor.type() == Value::Type::Text && mask.isEmpty() && controls.width == 0)
        controls.width = columnWidth(ws, tableOf(n), row.pCampo);
    if (row.pValor.type() == Value::Type::Text && mask.isEmpty() && controls.width > 0)
        controls.campo.setLength(controls.width);
    // Also sets the special kind, which the next test and checkRow rely on.
    controls.valida = checkOf(row, n, controls.special);
    if (controls.special == SpecialRow::Currency)
        setUpCurrencyRow(controls, row);

    controls.campo.onValid = [this, n] { return checkRow(n); };
    // The print button's focus handler compares this row with focusedRow_ to learn which box was
    // just left.
    controls.campo.onLostFocus = [this, n] { filter_.nindice = n; };
    controls.campo.onGotFocus = [this, n] { focusedRow_ = n; };
    controls.Sinal.onGotFocus = [this] { focusedRow_ = 0; };
    // On a date row F3 is reported as not handled. On other rows pressF3 consumes it, even when no
    // lookup opens.
    controls.campo.onKey = [this, n, isDate](QKeyCombination key) {
        return key == Qt::Key_F3 && !isDate && pressF3(n);
    };
}

void FilterForm::setUpCurrencyRow(RowControls& controls, FilterRow& row)
{
    // Cleared first, so that without a matching active currency no earlier choice survives.
    filter_.noidmoeda = oid::none;
    Cursor& currencies = ws.areas.open(
        "Moeda_R", query(ws, ws.nhHv, "select substring(NOME, 1, 30) as NOME, OID from MOEDA_R where OID <> 7"));
    const Oid active = ws.masks.mMoedaAtiv;
    // A successful locate leaves the cursor on the found currency, and current() reads the name
    // from there.
    if (currencies.locate([active](const Record& currency) { return currency.integer("OID") == active; })) {
        filter_.noidmoeda = active;
        row.pValor = currencies.current().trimmed("NOME");
    }
    controls.campo.refresh();
}

// Decides whether the focus may leave a row's box; print and pressF3 call it too. Escape and the
// up arrow pass unchecked, so the user can always back out of a value that would be refused.
Verdict FilterForm::checkRow(int n)
{
    RowControls& controls = *rows_[n - 1];
    FilterRow& row = filter_.row(n);
    const Keyboard& keys = ws.component<Keyboard>();
    if (keys.lastKeyWas(Qt::Key_Escape) || keys.lastKeyWas(Qt::Key_Up))
        return Verdict::Accept;
    // Stands before the test for an empty check, so a date that cannot be stored is refused even
    // in a row without one.
    if (row.pValor.type() == Value::Type::Date || row.pValor.type() == Value::Type::DateTime)
        if (!isStorable(row.pValor.date()))
            return Verdict::Refuse;
    if (controls.valida.isEmpty())
        return Verdict::Accept;

    // Pads codes with zeros before the check sees them: with width 5, "12" becomes "00012". Left
    // alone are blank text, text starting with a letter, text with a slash in third place such as
    // 12/2024, and text with a hyphen in seventh place. Text longer than the width is not cut.
    if (row.pValor.type() == Value::Type::Text && controls.fillsZeros && controls.special == SpecialRow::None) {
        const QString text = row.pValor.text();
        const bool looksLikeCode = !text.isEmpty() && !text.front().isLetter() && text.mid(2, 1) != "/" &&
                                   text.mid(6, 1) != "-" && !isBlank(text);
        if (looksLikeCode)
            row.pValor = text.trimmed().rightJustified(std::max<int>(controls.width, text.trimmed().size()), '0');
    }
    const bool accepted = runFilterCheck(ws, filter_, n, controls.valida);
    // Refreshed whatever the verdict, so the box shows the value as the padding and the check left
    // it.
    controls.campo.refresh();
    return acceptIf(accepted);
}

bool FilterForm::pressF3(int n)
{
    RowControls& controls = *rows_[n - 1];
    const FilterRow& row = filter_.row(n);
    const QString key = lookupKeyOf(row);
    // An asterisk in the key means the row's check does the lookup's work. Its verdict is dropped,
    // since the focus is not leaving the box.
    if (key.contains('*')) {
        checkRow(n);
        return true;
    }
    // A filled box opens no lookup. Currency and payment rows are exempt; the currency row usually
    // starts out filled by setUpCurrencyRow.
    if (!row.pValor.isEmpty() && controls.special == SpecialRow::None)
        return true;
    if (runFilterLookup({ws, filter_, n, key, controls.special == SpecialRow::Currency}))
        controls.campo.refresh();
    return true;
}

void FilterForm::print()
{
    // checkRow accepts anything after Escape or the up arrow, so a neutral key is recorded first
    // to make the checks below really run.
    ws.component<Keyboard>().setLastKey(Qt::Key_Space);
    for (int n = 1; n <= std::ssize(rows_); ++n) {
        // The check of such a row opens its selection form, which must not pop up again on
        // printing.
        if (rows_[n - 1]->valida.startsWith("ListaMultipla", Qt::CaseInsensitive))
            continue;
        if (checkRow(n) == Verdict::Refuse) {
            rows_[n - 1]->campo.focus();
            return;
        }
    }

    PrintContext& printing = ws.printing;
    bool outputFailed = false;
    // Only text reports ask for their output here; graphic reports and labels go on with the
    // settings already in place.
    if (!call_.preport && !call_.lImpEtiq)
        outputFailed = fimpressao(ws, {call_.popcao, call_.psistema, true});
    // Output to a file without a name keeps the dialog open. The message is left out when
    // fimpressao has already reported failure.
    if (printing.mdisp == "A" && isBlank(printing.marqsaida)) {
        if (!outputFailed)
            ws.prompts.ask({"Relatório em arquivo, este tem que ser especificado!", "Erro!", MessageBox::Icon::Stop});
        return;
    }
    printing.maxbtnimp = false;
    confirmed = finish();
    release();
}

/// A row of several choices opens its selection from its check, and the focus that comes here straight from it goes
/// on to the next row. From the last row it goes back to that row, so that the Enter that leaves it does not print at
/// once; it rests here when the row is left again with the same answer.
void FilterForm::passMultipleSelection()
{
    const int left = filter_.nindice;
    // The exchange also clears focusedRow_, so one departure from a row is acted on once. The two
    // numbers agree only when the focus came straight from that row's box.
    if (std::exchange(focusedRow_, 0) != left || left < 1 || left > std::ssize(rows_) ||
        !rows_[left - 1]->valida.startsWith("ListaMultipla", Qt::CaseInsensitive))
        return;
    if (left < std::ssize(rows_)) {
        // As left counts from 1, this index is already the next row.
        rows_[left]->campo.focus();
        return;
    }

    const Value& answer = filter_.row(left).pValor;
    // With row 3 last, the first arrival with answer A stores 3 and A and goes back; leaving again
    // with A rests on the button, while a new answer B goes back once more.
    if (returnedTo_ && returnedTo_->first == left && returnedTo_->second == answer)
        return;
    returnedTo_ = {left, answer};
    rows_[left - 1]->campo.focus();
}

/// Hands the rows back and runs the queries. False when the server refused one.
bool FilterForm::finish()
{
    const KeepSelection keep{ws.areas};
    // Rewinds the selected cursor for the caller, except the currency list, which belongs to the
    // dialog.
    const auto toFirstRow = [this] {
        if (Cursor* selected = ws.areas.selected(); selected && ws.areas.selectedAlias() != "Moeda_R")
            selected->goTop();
    };
    if (rows_.empty()) {
        toFirstRow();
        return true;
    }
    // Two characters without blanks give the operator back: "= (Igual)" becomes "=", and ">=
    // (Maior ou Igual)" becomes ">=".
    for (int n = 1; n <= std::ssize(rows_); ++n)
        filter_.row(n).pOper = rows_[n - 1]->Sinal.currentText().left(2).remove(' ');
    filter_.mrepindfil = true;

    const bool hasTwoTables = call_.pqtcam2 > 0;
    // The split point sends the conditions to their tables. With 2 and 3 rows, rows 1 and 2 make
    // filtro1 for the first table and rows 3 to 5 make filtro for the second. With a single table
    // the split is 0 and its query takes filtro.
    const FilterConditions conditions = buildConditions(ws, filter_.rows, hasTwoTables ? call_.pqtcam1 : 0);
    filter_.filtro = conditions.filtro.text;
    filter_.filtro1 = conditions.filtro1.text;

    bool ok = true;
    if (hasTwoTables) {
        if (call_.pfiltra1)
            ok = runFilteredQuery(ws, {call_.parq1, call_.porder1, call_.pcursor1}, conditions.filtro1) && ok;
        // The query stands before "&& ok", so it runs even when the first one failed.
        if (call_.pfiltra2)
            ok = runFilteredQuery(ws, {call_.parq2, call_.porder2, call_.pcursor2}, conditions.filtro) && ok;
    } else if (call_.pfiltra1) {
        ok = runFilteredQuery(ws, {call_.parq1, call_.porder1, call_.pcursor1}, conditions.filtro);
    }
    if (!ok) {
        // Resets printing and closes the form, so a refused query ends the dialog like a
        // cancellation.
        cancel();
        return false;
    }
    toFirstRow();
    return true;
}

void FilterForm::parameters()
{
    if (call_.tlinibebotaoparametro) {
        aviso(ws, "Serão utilizadas as configurações de impressão do Orçamento");
        return;
    }
    const KeepSelection keep{ws.areas};
    if (!call_.preport) {
        f7param(ws, {call_.popcao, call_.psistema, call_.pvide != "P"});
        return;
    }
    // Cleared so that a name from an earlier report cannot pass for the answer; whatever
    // paramreport leaves there becomes the output file below.
    if (call_.tlsalvarreportarquivo)
        ws.printing.gcNomeArquivoReportFFiltro.clear();
    ws.printing.mdisp = paramreport(ws, {.saveToFile = call_.tlsalvarreportarquivo, .noScreen = call_.pvide == "P"});
    if (call_.tlsalvarreportarquivo)
        ws.printing.marqsaida = ws.printing.gcNomeArquivoReportFFiltro;
}

// Undoes the output choice: printing stops and goes back to the default printer. Also called by
// finish when a query fails, hence confirmed is set here explicitly.
void FilterForm::cancel()
{
    ws.printing.maxbtnimp = false;
    Printers& printers = ws.component<Printers>();
    printers.stop();
    printers.directTo(PrintTarget::defaultPrinter());
    filter_.nindice = 0;
    confirmed = false;
    release();
}

/// Oracle shows dates without their time while the dialog is open.
class OracleDates {
public:
    // Changes the session format on all three connections; on other servers it does nothing. The
    // destructor sets a fixed format with time instead of restoring the one it found.
    explicit OracleDates(Workstation& ws) : ws_{ws} { set("MM/DD/YYYY"); }
    ~OracleDates() { set("MM/DD/YYYY HH24:MI:SS"); }
    Q_DISABLE_COPY_MOVE(OracleDates)

private:
    void set(const QString& format)
    {
        if (!ws_.server.isOracle())
            return;
        for (const Handle* handle : {&ws_.nh, &ws_.nhEmpresa, &ws_.nhHv})
            execute(ws_, *handle, {"alter session set NLS_DATE_FORMAT = '" + format + "'"});
    }

    Workstation& ws_;
};

/// Loads the workstation's stored option for the report. False when the option table cannot be read.
bool loadStoredOption(Workstation& ws, const FilterCall& call)
{
    PrintContext& printing = ws.printing;
    OptionTable table{ws, call.psistema};
    if (!table.checkAvailable())
        return false;
    // A report without a stored option is no failure: the dialog opens with the print settings as
    // they stand.
    if (!table.find(call.popcao))
        return true;
    const PrintOptions options = printOptionsOf(table.row());
    useTextOptions(ws, options);
    // Blanks of the same length replace the file name, so it counts as blank while keeping its
    // size.
    if (printing.mdisp == "V")
        printing.marqsaida = blanks(static_cast<int>(printing.marqsaida.size()));
    printing.maxbtnimp = true;
    // The column tests let option tables without these columns work; their settings are then
    // skipped.
    if (table.row().has("impsaida"))
        usePrinter(ws, options.impsaida, PrinterMatch::StoredNameBegins);
    if (table.row().has("lTemReport"))
        useGraphicOptions(ws, options);
    if (call.tlsalvarreportarquivo)
        printing.gcNomeArquivoReportFFiltro = printing.marqsaida;
    return true;
}

} // namespace

bool fFiltro(Workstation& ws, Filter& filter, FilterCall call)
{
    // Declared first and so destroyed last: the short format covers the option loading, the dialog
    // and its queries, and is changed back on the early return too.
    const OracleDates dates{ws};
    const KeepSelection keep{ws.areas};
    // A cursor without a name takes the first seven characters of its table: PRODUTOS gives
    // PRODUTO. The call is taken by value, so the caller does not see these defaults.
    if (call.pcursor1.isEmpty())
        call.pcursor1 = call.parq1.left(7);
    if (call.pcursor2.isEmpty())
        call.pcursor2 = call.parq2.left(7);
    if (call.psistema == "kor" || call.psistema == "sis")
        call.psistema = "cad";
    ws.printing.maxbtnimp = false;
    filter.nindice = 0;
    // The rows' checks see that labels are printed: a multi-selection then keeps the order of choosing.
    if (call.lImpEtiq)
        filter.variables["lImpEtiq"] = true;

    if (!loadStoredOption(ws, call))
        return false;
    // A negative second count adds nothing. Surplus rows are cut off for good in the caller's
    // filter; missing ones are not added.
    const int rows = call.pqtcam1 + std::max(call.pqtcam2, 0);
    if (std::ssize(filter.rows) > rows)
        filter.rows.resize(rows);

    FilterForm form{ws, filter, call};
    form.run();
    return form.confirmed;
}

} // namespace korvel
