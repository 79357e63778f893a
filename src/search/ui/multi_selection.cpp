/*
 * Runs a dialog in which the user searches records, moves them from a found list to a chosen list
 * and gets the choice back as one string. The form holds only widgets: searches, both lists and
 * the final string belong to its MultiSelection, and the list boxes are refilled from it after a
 * change. A layout decides which search boxes appear and how they are named. pesqwvar runs the
 * dialog for other code, while the filter checks run it from a row answered S or N and keep the
 * string in the filter's variables, with a guard variable that stops it reopening at each check.
 */
#include "search/ui/multi_selection.h"

#include "datalayer/messages.h"
#include "datalayer/services/code_structures.h"
#include "framework/forms/dialogs.h"
#include "framework/procura/procura.h"
#include "framework/query/editors.h"
#include "lookups/persons/person_lookups.h"
#include "search/ui/note_selection.h"

namespace korvel {
namespace {

using enum SelectionBox;

class MultiSelectionForm : public tform {
public:
    MultiSelectionForm(Workstation& ws, const SelectionCall& call);

    // Written by OK or Cancel just before release(), and read by the caller once run() has
    // returned.
    QString result;
    const MultiSelection& selection() const { return selection_; }

private:
    // One visible search box. The field points at a member of the form, so a Box must not outlive
    // it.
    struct Box {
        SelectionBox kind;
        QString caption;
        Field* field;
    };

    Editor& editorOf(SelectionBox kind);
    void setUpBox(SelectionBox kind, Editor& box);
    void clearBoxes(SelectionBox keeping);
    void typed(SelectionBox kind);
    Verdict leave(SelectionBox kind);
    void showLists();
    void setTableMode();
    void pickClass();

    MultiSelection selection_;
    // Must stay declared after selection_: members are initialised in declaration order, and this
    // one is obtained from selection_.layout().
    const SelectionLayout& layout_;

    tedittext txtNome{ws};
    tedittext txtCgc{ws, "99999999999999999999"};
    tedittext txtCodigo{ws};
    tedittext txtReferencia{ws};
    tedittext TxtClasse{ws};
    tlabel lblclasse;
    tfornecedor Tfornecedor1{ws};
    tedittext txtHierarquiaTPO{ws};
    tedittext txtSubCategoria{ws};
    tedittext txtNumNota{ws, "999999/999999"};
    tedittext txtSerie{ws};
    teditval txtGrauClasse{ws, "9"};
    tedittext txtletraini{ws, "!"};
    tcheckbox ChkListarEmTabela{ws, "Utilizar tabela temporária"};
    tlabel Lista1;
    tlabel Lista2;
    ListBox ListPesq{ws};
    ListBox ListSel{ws};
    ttbbutton IncLista{ws};
    ttbbutton IncTodos{ws};
    ttbbutton ExcLista{ws};
    ttbbutton ExcTodos{ws};
    tbutton Command1{ws};
    tbuttoncancel cmdCancela{ws, "\\<Cancelar"};
    std::vector<Box> boxes_;
};

MultiSelectionForm::MultiSelectionForm(Workstation& ws, const SelectionCall& call)
    : tform{ws, call.PPTitForm, "pesqwvar"}, selection_{ws, call}, layout_{selection_.layout()}
{
    // A caption in the layout replaces the usual one. Elsewhere the mere presence of such a
    // caption also changes behaviour: a Class box with its own caption picks regions instead of
    // product classes.
    const auto captionOf = [this](SelectionBox kind, const QString& usual) {
        const auto found = layout_.captions.find(kind);
        return found == layout_.captions.end() ? usual : found->second;
    };
    const std::vector<Box> all{
        {Code, "Código", &txtCodigo},
        {Name, captionOf(Name, "Nome"), &txtNome},
        {Document, "CNPJ/CPF", &txtCgc},
        {Reference, captionOf(Reference, "Referência"), &txtReferencia},
        {SubCategory, captionOf(SubCategory, "SubCategoria"), &txtSubCategoria},
        {Class, captionOf(Class, "Classe"), &TxtClasse},
        {Supplier, "Fornecedor", &Tfornecedor1.txtCodFor},
        {Hierarchy, "Hierarquia", &txtHierarquiaTPO},
        {NoteNumber, "Nota Fiscal", &txtNumNota},
        {Series, "Serie", &txtSerie},
        {Grade, "Grau", &txtGrauClasse},
        {Initial, "Nome iniciado com", &txtletraini},
    };
    // The layout's order, not the order of the table above, becomes the order of boxes_ and so of
    // the rows on screen. A kind without an entry in the table gets no box.
    for (const SelectionBox kind : layout_.boxes)
        if (const auto box = std::ranges::find(all, kind, &Box::kind); box != all.end() && kind != TableOption)
            boxes_.push_back(*box);

    txtNome.setLength(layout_.nameLength);
    txtCodigo.setLength(layout_.codeLength);
    if (!layout_.codePicture.isEmpty())
        txtCodigo.setPicture(layout_.codePicture);
    txtReferencia.setLength(30);
    txtHierarquiaTPO.setLength(30);
    txtSubCategoria.setLength(30);
    txtSerie.setLength(3);
    // Comes after the fixed lengths above, so that a length given by the layout wins over them.
    for (const auto& [kind, length] : layout_.lengths)
        editorOf(kind).setLength(length);
    if (layout_.captions.contains(SubCategory))
        txtSubCategoria.setPicture("!!");
    // A class code is typed in the structure's mask and kept without its separators; the region of branches is a name.
    if (!layout_.captions.contains(Class))
        TxtClasse.setPicture(structureOf(ws, Structure::PRO).displayMask);
    // Only boxes on screen are wired. The initial-letter box needs no handlers, because its text
    // is read when OK is pressed; the supplier box gets its own below.
    for (const Box& box : boxes_)
        if (box.kind != Initial && box.kind != Supplier)
            setUpBox(box.kind, editorOf(box.kind));

    // The supplier box keeps its text on entry, lets its lookup resolve it, and then searches by the supplier.
    Tfornecedor1.txtCodFor.onGotFocus = [this] {
        // clearBoxes(Supplier) spares both the text and the oid of this box, so the oid of the
        // previous lookup is dropped separately on the next line.
        clearBoxes(Supplier);
        Tfornecedor1.txtCodFor.oid = oid::none;
    };
    Tfornecedor1.txtCodFor.onChange = [this] { typed(Supplier); };
    // Copied before onValid is replaced: the new handler calls the lookup's own check through this
    // copy, and reading onValid again at that point would call itself without end.
    const std::function<Verdict()> lookupCheck = Tfornecedor1.txtCodFor.onValid;
    Tfornecedor1.txtCodFor.onValid = [this, lookupCheck] {
        if (Tfornecedor1.txtCodFor.trimmed().isEmpty())
            return Verdict::Accept;
        Mens(this->ws, "Aguarde...");
        if (lookupCheck && lookupCheck() == Verdict::Refuse) {
            Mens(this->ws, {});
            return Verdict::Refuse;
        }
        // The lists are refreshed before the verdict, so they match the search even when nothing
        // was found and the box refuses to be left.
        const bool found = selection_.searchSupplier(Tfornecedor1.txtCodFor.oid);
        showLists();
        return acceptIf(found);
    };
    // F3 picks from the list only while the box is empty. With text in it the key is reported as
    // not handled.
    TxtClasse.onKey = [this](QKeyCombination key) {
        if (key != QKeyCombination{Qt::Key_F3} || !TxtClasse.trimmed().isEmpty())
            return false;
        pickClass();
        return true;
    };
    // These lines must follow the setUpBox loop, which gave the grade box the common onChange.
    // Here typing, not entry, empties the other boxes. clearBoxes reopens them, so typed has to
    // run second to close them again.
    txtGrauClasse.onGotFocus = nullptr;
    txtGrauClasse.onChange = [this] {
        clearBoxes(Grade);
        typed(Grade);
    };

    ChkListarEmTabela.setShown(layout_.shows(TableOption));
    // No box has the kind TableOption, so this empties every box except the initial-letter one,
    // along with both lists.
    ChkListarEmTabela.onGotFocus = [this] {
        selection_.emptyLists();
        showLists();
        clearBoxes(TableOption);
    };
    ChkListarEmTabela.onValid = [this] {
        setTableMode();
        return Verdict::Accept;
    };

    Lista1.setObjectName("Lista1");
    Lista1.setCaption(call.PPTituloL1);
    Lista2.setObjectName("Lista2");
    Lista2.setCaption(call.PPTituloL2);
    const auto setUpArrow = [](ttbbutton& button, const char* name, const char* tip, QStyle::StandardPixmap picture,
                               std::function<void()> action) {
        button.setObjectName(name);
        button.setToolTip(tip);
        button.setPicture(picture);
        button.onClick = std::move(action);
    };
    // With nothing highlighted, the first press only highlights the first row and the second press
    // adds it. The double click shares this action.
    const auto addHighlighted = [this] {
        if (ListPesq.count() == 0)
            return;
        if (ListPesq.value().isNull()) {
            ListPesq.setCurrentRow(0);
            return;
        }
        // The row number serves as an index into found(), which holds because showLists fills the
        // list box in that same order.
        const SelectionItem& item = selection_.found().at(ListPesq.currentRow());
        selection_.addOne(item.name, item.code);
        showLists();
    };
    // Works like adding, with a first press that may only highlight, but the entry is removed by
    // its value and not by its row number.
    const auto removeHighlighted = [this] {
        if (ListSel.count() == 0)
            return;
        if (ListSel.value().isNull()) {
            ListSel.setCurrentRow(0);
            return;
        }
        selection_.remove(ListSel.value().text());
        showLists();
    };
    setUpArrow(IncLista, "IncLista", "Adiciona o item selecionado à lista", QStyle::SP_ArrowRight, addHighlighted);
    setUpArrow(IncTodos, "IncTodos", "Adiciona todos os itens à lista", QStyle::SP_MediaSeekForward, [this] {
        selection_.addAll();
        showLists();
    });
    setUpArrow(ExcLista, "ExcLista", "Retira o item selecionado da lista", QStyle::SP_ArrowLeft, removeHighlighted);
    setUpArrow(ExcTodos, "ExcTodos", "Retira todos os itens da lista", QStyle::SP_MediaSeekBackward, [this] {
        selection_.removeAll();
        showLists();
    });
    ListPesq.setObjectName("ListPesq");
    ListSel.setObjectName("ListSel");
    ListPesq.onDoubleClick = addHighlighted;
    ListSel.onDoubleClick = removeHighlighted;

    Command1.setCaption("\\<OK");
    Command1.setObjectName("Command1");
    // When confirm returns no string the dialog stays open and result is untouched. The initial
    // letter is handed over only here.
    Command1.onClick = [this] {
        if (const std::optional<QString> list = selection_.confirm(txtletraini.trimmed())) {
            result = *list;
            release();
        }
    };
    cmdCancela.setObjectName("cmdCancela");
    cmdCancela.onClick = [this] {
        // The filter dialog below must not take Esc as the last key, or it would skip its required rows.
        this->ws.component<Keyboard>().setLastKey(Qt::Key_Up);
        // Cancelling also gives the caller a string, the one that cancel() chooses, so result is
        // assigned on both ways out.
        result = selection_.cancel();
        release();
    };

    std::vector<std::vector<Layout>> rows;
    for (const Box& box : boxes_) {
        // The cells refer to the widgets of boxes_, one caption and one field for each row. The
        // class row gets a third cell for the description, unless the layout renames the box.
        std::vector<Layout> row{Layout{box.caption}, Layout{box.field->widget()}};
        if (box.kind == Class && !layout_.captions.contains(Class))
            row.push_back(lblclasse);
        rows.push_back(row);
    }
    std::vector<Layout> content;
    // A kind whose list is there from the start has no box, and then no frame either.
    if (!boxes_.empty() || layout_.asteriskHint || layout_.shows(TableOption)) {
        std::vector<Layout> top{table(rows)};
        if (layout_.asteriskHint)
            top.push_back("Use o caracter * (asterisco) para visualizar todas as categorias");
        top.push_back(ChkListarEmTabela);
        content.push_back(group({}, vertical(top)));
    }
    content.push_back(horizontal({growing(vertical({Lista1, growing(ListPesq)})),
                                  vertical({stretch(), IncLista, IncTodos, ExcLista, ExcTodos, stretch()}),
                                  growing(vertical({Lista2, growing(ListSel)}))}));
    content.push_back(horizontal({stretch(), Command1, cmdCancela}));
    arrange(*this, vertical(content));
    // Fills the list boxes at once, for kinds that have entries before any search.
    showLists();
    // Where goods are known by their reference, products are looked for by it first.
    if (layout_.shows(Reference) && call.PPAlias.compare("ProdutoCad", Qt::CaseInsensitive) == 0 &&
        ws.company.mChaveMovim.trimmed() == "R")
        txtReferencia.focus();
}

// Kinds without a case of their own, TableOption among them, fall through to the initial-letter
// box, so a new kind needs a case here as well as an entry in the constructor's table.
Editor& MultiSelectionForm::editorOf(SelectionBox kind)
{
    switch (kind) {
    case Name: return txtNome;
    case Document: return txtCgc;
    case Code: return txtCodigo;
    case Reference: return txtReferencia;
    case Class: return TxtClasse;
    case Supplier: return Tfornecedor1.txtCodFor;
    case Hierarchy: return txtHierarquiaTPO;
    case SubCategory: return txtSubCategoria;
    case NoteNumber: return txtNumNota;
    case Series: return txtSerie;
    case Grade: return txtGrauClasse;
    default: return txtletraini;
    }
}

// The handlers capture the kind and find the editor again through editorOf, so box is needed only
// during this call.
void MultiSelectionForm::setUpBox(SelectionBox kind, Editor& box)
{
    if (kind != Grade)
        box.onGotFocus = [this, kind] { clearBoxes(kind); };
    box.onChange = [this, kind] { typed(kind); };
    box.onValid = [this, kind] { return leave(kind); };
}

/// Entering a box: no highlight in the lists, and every other box empty and open. The class and supplier boxes keep
/// their own text, the initial-letter box is left alone, and the grade box, emptied, stays as open or closed as the
/// typing in another box left it.
void MultiSelectionForm::clearBoxes(SelectionBox keeping)
{
    ListPesq.setCurrentRow(-1);
    ListSel.setCurrentRow(-1);
    for (const Box& box : boxes_) {
        if (box.kind == Initial)
            continue;
        // Being entered is not enough to keep the text: entering the name box empties the name
        // too, while entering the class box keeps the class code.
        const bool keeps = box.kind == keeping && (keeping == Class || keeping == Supplier || keeping == Grade);
        // The grade is a number, so its empty state is 0 and not an empty text. typed tests it the
        // same way.
        if (!keeps)
            box.field->setValue(box.kind == Grade ? Value{0} : Value{""});
        if (box.kind != Grade)
            box.field->widget().setEnabled(true);
    }
    // The label describes the code in the class box, so it goes whenever that code is wiped.
    if (keeping != Class)
        lblclasse.setCaption({});
    if (keeping != Supplier)
        Tfornecedor1.txtCodFor.oid = oid::none;
}

/// While a box holds text the others are closed; a few leave some open.
void MultiSelectionForm::typed(SelectionBox kind)
{
    const Field& field = editorOf(kind);
    // Text of blanks alone counts as empty, and so does a grade of 0.
    const bool holds = !(kind == Grade ? field.value().number() == 0 : field.value().text().trimmed().isEmpty());
    // A document number closes all the others but Reference; a hierarchy closes only Code and
    // Name; a grade leaves Class open. Deleting the text runs the same loop with holds false and
    // reopens exactly the boxes that it had closed.
    for (const Box& box : boxes_) {
        if (box.kind == kind || box.kind == Initial)
            continue;
        if (kind == Document && box.kind == Reference)
            continue;
        if (kind == Hierarchy && box.kind != Code && box.kind != Name)
            continue;
        if (kind == Grade && box.kind == Class)
            continue;
        box.field->widget().setEnabled(!holds);
    }
    if ((kind == Class || kind == Grade) && !holds)
        lblclasse.setCaption({});
    // In table mode, editing one of these five boxes drops the entries of the earlier search at
    // once, instead of waiting for the box to be left.
    if (selection_.tableMode() &&
        (kind == Name || kind == Code || kind == Reference || kind == Class || kind == Supplier)) {
        selection_.emptyLists();
        showLists();
    }
}

// Leaving a box runs its search, and a search that reports failure refuses the exit.
Verdict MultiSelectionForm::leave(SelectionBox kind)
{
    Editor& box = editorOf(kind);
    QString text = kind == Grade ? box.value().number().toString() : box.value().text();
    const bool found = selection_.search(kind, text);
    // Written back after the search, so a change that the search makes to text reaches the box.
    // For a grade, text is just the number spelled out, and the box keeps its number.
    if (kind != Grade)
        box.setValue(text);
    // Reads the box, so it has to follow the write-back. A code without a description leaves the
    // label blank.
    if (kind == Class && !layout_.captions.contains(Class))
        lblclasse.setCaption(selection_.classDescription(TxtClasse.trimmed()).value_or(QString{}));
    showLists();
    return acceptIf(found);
}

// The list boxes hold copies, so this must be called after each change to the found or chosen
// entries. Keep the order of found(), because adding an entry relies on it.
void MultiSelectionForm::showLists()
{
    Choices found;
    for (const SelectionItem& item : selection_.found())
        found.push_back({item.name, item.code});
    ListPesq.setChoices(std::move(found));
    Choices chosen;
    for (const SelectionItem& item : selection_.chosen())
        chosen.push_back({item.name, item.code});
    ListSel.setChoices(std::move(chosen));
}

void MultiSelectionForm::setTableMode()
{
    const bool on = ChkListarEmTabela.value().flag();
    selection_.setTableMode(on);
    // The chosen list and all four arrows are closed while the table option is on, and opened
    // again when it is switched off.
    for (QWidget* control : std::initializer_list<QWidget*>{&ListSel, &IncLista, &IncTodos, &ExcLista, &ExcTodos})
        control->setEnabled(!on);
}

void MultiSelectionForm::pickClass()
{
    // A renamed class box stands for a region, and the name goes into the box; otherwise the class
    // code does.
    if (layout_.captions.contains(Class)) {
        Cursor& regions = selection_.regions();
        regions.goTop();
        if (Procura(ws, regions, "Procura Regional de Compras", {{"Nome", "Regional de Compras"}}))
            TxtClasse.setValue(regions.current().trimmed("Nome"));
        return;
    }
    Cursor& classes = selection_.classes();
    classes.goTop();
    // Only a row that the user chose goes into the box.
    if (Procura(ws, classes, "Procura Classe", {{"ClasProd", "Classe"}, {"Descr", "Descrição"}}))
        TxtClasse.setValue(classes.current().trimmed("ClasProd"));
}

/// The logical argument at that place; anything else counts as false.
bool flagAt(CheckArguments arguments, std::size_t place)
{
    const Value flag = argument(arguments, place);
    return flag.type() == Value::Type::Logical && flag.flag();
}

// Arguments by place: 0 the answer, 1 the word naming the kind, 2 a cursor name, 3 and 5 flags, 4
// a text. Only the first letter of the answer counts, so "Sim" passes as S, while an empty answer
// is refused.
bool ListaMultipla(FilterCheck& check, CheckArguments arguments)
{
    const QString answer = argument(arguments, 0).text().trimmed().toUpper();
    const QString word = argument(arguments, 1).text().toUpper();
    if (!answer.startsWith('S') && !answer.startsWith('N'))
        return false;
    // A word that names no kind is accepted without opening anything.
    const SelectionKind* kind = findSelectionKind(word);
    if (!kind)
        return true;
    const auto [guard, result] = variablesOf(*kind, word);
    Filter& filter = check.filter;
    // N only lowers the guard; the list stored by an earlier S stays in its variable.
    if (answer.startsWith('N')) {
        filter.variables[guard] = false;
        return true;
    }
    // The guard lets one S open one dialog: S opens it, a second check of S passes straight
    // through, and N followed by S opens it again.
    if (filter.variable(guard).flag())
        return true;
    // Raised before the dialog runs and not lowered on Cancel, so after cancelling the user must
    // answer N before S opens it again.
    filter.variables[guard] = true;

    const KeepSelection keep{check.ws.areas};
    // A kind without a table is chosen in the invoice dialog, which takes none of the remaining
    // arguments.
    if (kind->table.isEmpty()) {
        filter.variables[result] = PesquisaNotaFiscal(check.ws);
        return true;
    }
    const Value cursor = argument(arguments, 2);
    // A third argument that is not text counts as no cursor name.
    SelectionCall call = callOf(*kind, cursor.type() == Value::Type::Text ? cursor.text().trimmed() : QString{},
                                flagAt(arguments, 3), argument(arguments, 4).text(), flagAt(arguments, 5));
    // The call must be complete before the form is built, since the constructor hands it to
    // selection_ and lays out the boxes from it.
    call.plHabilitaGrau = word.startsWith("CLASSEPRODUTO(G)");
    call.mListaFor = filter.variable("mListaFor").text();
    call.glSoCondPagtoUsadaSistVendas = filter.variable("glSoCondPagtoUsadaSistVendas").flag();
    call.lImpEtiq = filter.variable("lImpEtiq").flag();
    // Built here and not through pesqwvar, because the initial letter is read from the form's
    // selection after it closes.
    MultiSelectionForm form{check.ws, call};
    form.run();
    filter.variables[result] = form.result;
    // Without a letter, mLetraIni keeps the value it had.
    if (const std::optional<QString>& letter = form.selection().initialLetter())
        filter.variables["mLetraIni"] = *letter;
    return true;
}

/// The older yes/no rows of suppliers and customers, named bare: "S" opens the selection once, "N" re-arms it. They
/// share the guard and list of their kinds, and offer no document box.
FilterValidator yesNoSelection(const QString& word)
{
    // The word is captured by value, because the check runs long after yesNoSelection has
    // returned.
    return [word](FilterCheck& check, CheckArguments) {
        const QString answer = check.value().text().trimmed().toUpper();
        // Stricter than ListaMultipla: the whole answer must be S or N, so "Sim" is refused.
        if (answer != "S" && answer != "N")
            return false;
        // The word must name a known kind, since the pointer is dereferenced unchecked. The two
        // words passed in below are fixed.
        const SelectionKind& kind = *findSelectionKind(word);
        Filter& filter = check.filter;
        if (answer == "N") {
            filter.variables[kind.guard] = false;
            return true;
        }
        if (filter.variable(kind.guard).flag())
            return true;
        filter.variables[kind.guard] = true;
        SelectionCall call = callOf(kind);
        call.PPHabilitaCGC = false;
        call.lImpEtiq = filter.variable("lImpEtiq").flag();
        filter.variables[kind.result] = pesqwvar(check.ws, call);
        return true;
    };
}

} // namespace

QString pesqwvar(Workstation& ws, const SelectionCall& call)
{
    // The searches open their cursor; the caller finds its own selected again.
    const KeepSelection keep{ws.areas};
    // Declared after keep, so the form and its selection are destroyed first and the caller's area
    // is restored last.
    MultiSelectionForm form{ws, call};
    form.run();
    return form.result;
}

std::span<const FilterValidatorRow> selectionChecks()
{
    // Built on the first call and kept for the life of the program, so the returned span stays
    // valid.
    static const std::vector<FilterValidatorRow> checks{
        {"ListaMultipla", ListaMultipla},
        {"ValidaFornecedor", yesNoSelection("FORNECEDOR")},
        {"ValidaCliente", yesNoSelection("CLIENTE")},
    };
    return checks;
}

} // namespace korvel
