#pragma once

// The work behind the multi-selection form: what its search boxes find, the list of what the user chose, and the
// text that OK hands back. The form (search/ui/multi_selection.h) only shows it.
//
//     MultiSelection selection{ws, call};
//     selection.search(SelectionBox::Name, "MAR");   // one row goes straight to the chosen list
//     selection.addOne(name, code);
//     if (const std::optional<QString> list = selection.confirm())
//         ... "'00011','00012'"

#include "search/selection/kinds.h"

#include <optional>

namespace korvel {

/// How a caller opens the form: the kind's columns and texts, or those of a table of its own.
struct SelectionCall {
    QString PPTitForm;
    QString PPTituloL1;
    QString PPTituloL2;
    QString PPAlias;    ///< the table, or the cursor that the set-up builds
    QString PPCodigo;   ///< searched by the code box; empty or "''" for none
    QString PPNome;     ///< shown in the lists
    QString PPCampoRet; ///< whose values make the result
    QString PPTipoRet;  ///< "I" or "N": values bare; otherwise quoted
    QString PPCursor;   ///< receives the searches
    Database PPHandle = Database::BackOffice;
    bool PPHabilitaCGC = false;
    bool PPTodos = false;
    QString PPNomePlanoGer;
    QString PPCorpoTabela;       ///< columns of the temporary table; blank for none
    bool plHabilitaGrau = false; ///< product classes: offer the class level
    QString mListaFor;           ///< the suppliers chosen earlier in the same filter, which narrow the measures
    bool glSoCondPagtoUsadaSistVendas = false; ///< payment conditions: only those of the sales programs
    bool lImpEtiq = false;                     ///< labels: the chosen records keep the order of choosing
};

/// The tree of the categories below a root, depth first, as the category kinds search it: NOME, OID and RSUPER.
/// The first level is in name order and carries the root as its parent; below it each category is followed at once
/// by its children, in the server's order. The person classes 44 take in the first levels of 45 and 46 as well. The
/// tree of a root the kinds know is opened under its name too: `CategoriaFor` (2125), `CategoriaCli` (2121),
/// `CategoriaLin` (22945), `CategoriaFam` (22950), `CategoriaPessoa` (44).
Cursor CategFor_GeraTabela(Workstation& ws, Oid root);

/// The call that a kind makes. `cursor` replaces the kind's own when it is not empty.
SelectionCall callOf(const SelectionKind& kind, const QString& cursor = {}, bool all = false, const QString& chart = {},
                     bool inTable = false);

enum class SelectionBox {
    Name,
    Document, ///< CNPJ or CPF
    Code,
    Reference,
    Class,
    Supplier,
    Hierarchy,
    SubCategory,
    NoteNumber,
    Series,
    Grade,
    Initial, ///< "Nome iniciado com"
    TableOption,
};

/// What the form shows for its table.
struct SelectionLayout {
    std::vector<SelectionBox> boxes; ///< in their order
    int nameLength = 30;
    int codeLength = 5;
    QString codePicture;
    bool asteriskHint = false;
    /// The captions that differ from the usual ones, such as "Estado" for the subcategory box of branches.
    std::map<SelectionBox, QString> captions;
    std::map<SelectionBox, int> lengths;

    bool shows(SelectionBox box) const { return std::ranges::find(boxes, box) != boxes.end(); }
};

/// A record in one of the two lists.
struct SelectionItem {
    QString name;
    QString code; ///< the return value, as text
};

class MultiSelection {
public:
    MultiSelection(Workstation& ws, SelectionCall call);
    ~MultiSelection();

    const SelectionCall& call() const { return call_; }
    const SelectionLayout& layout() const { return layout_; }

    /// The found records, in the left list.
    const std::vector<SelectionItem>& found() const { return found_; }
    /// The chosen ones, in name order, or in the order of choosing for labels.
    std::vector<SelectionItem> chosen() const;

    /// Leaving a box with that text: false keeps the focus there. The box may show the text rewritten.
    bool search(SelectionBox box, QString& text);
    /// The supplier box's own search, once its lookup has found the supplier.
    bool searchSupplier(Oid supplier);

    void addOne(const QString& name, const QString& code);
    void addAll();
    void remove(const QString& code);
    void removeAll();

    bool tableMode() const { return tableMode_; }
    /// Entering the option empties both lists; its check then sets the mode.
    void emptyLists();
    void setTableMode(bool on) { tableMode_ = on; }
    /// The table of the last search in table mode; one blank for none.
    const QString& temporaryTable() const { return temporaryTable_; }

    /// OK: the text handed back, or nothing while the form must stay open. `initial` is the "Nome iniciado com".
    std::optional<QString> confirm(const QString& initial);
    /// What OK in list mode left for the report's `mLetraIni` when "all" is allowed: the initial, or one blank.
    const std::optional<QString>& initialLetter() const { return initialLetter_; }
    /// Cancelar: drops the table of the last search and hands back what the form returns then. OK in list mode drops
    /// it too, and so does each table-mode search before it makes its own.
    QString cancel();

    /// The name of the management chart, as the searches use it.
    const QString& chart() const { return chart_; }
    /// The product classes, and a description of the class code, for the class box.
    Cursor& classes();
    Cursor& regions() { return regions_; }
    std::optional<QString> classDescription(const QString& code);

private:
    QString listOf(const std::vector<SelectionItem>& items) const;
    bool finish(Cursor result, bool toTable);
    bool searchIntoTable(const Statement& condition, const QString& order);
    void dropTemporaryTable();
    Cursor run(const Statement& statement);
    Statement columns(const QString& table = {}) const;
    Cursor searchLocal(const Cursor& rows, const QString& text) const;
    Cursor subCategories(const QString& text) const;
    Statement chartCondition() const;
    QString like(const QString& column) const;
    QString trimmedColumn(const QString& column) const;
    void loadSetUp();

    Workstation& ws_;
    SelectionCall call_;
    SelectionLayout layout_;
    QString alias_; ///< upper-cased
    QString chart_;
    std::vector<SelectionItem> found_;
    std::vector<SelectionItem> chosen_;
    bool inChoosingOrder_ = false;
    std::optional<QString> initialLetter_;
    bool tableMode_ = false;
    QString temporaryTable_ = " ";
    Cursor local_; ///< the set-up's own list that the name box searches
    Cursor regions_;
    std::optional<Cursor> classes_;
};

SelectionLayout selectionLayoutOf(const Workstation& ws, const SelectionCall& call);

/// The CPF or CNPJ punctuation of what the document box holds.
QString punctuatedDocument(const QString& digits);

/// The 13 characters of an exit-note number as the note-number box takes it: "000123/000456" or "000123" and blanks.
QString noteNumberOf(const QString& typed);

} // namespace korvel
