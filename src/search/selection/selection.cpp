/*
 * Carries out the choice of several records of one kind for a report filter and turns it into text
 * for the report. A kind becomes a call, the call becomes the layout of the form's boxes, and
 * MultiSelection works from both. What is typed in a box becomes a statement for the server or a
 * scan of rows loaded at construction, and the rows go through finish(), which fills found_ or,
 * for a single hit, adds to chosen_. The result is either a comma-separated list of the chosen
 * codes or, in table mode, the name of a temporary table that holds the rows found.
 */
#include "search/selection/selection.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/code_structures.h"
#include "datalayer/sql/sql.h"
#include "search/filter.h"
#include "search/temporary_tables.h"

#include <unordered_map>
#include <unordered_set>

namespace korvel {
namespace {

// Categories that root the trees and lists of some kinds.
constexpr Oid supplierCategories = 2125;
constexpr Oid customerCategories = 2121;
constexpr Oid resellerCategory = 2128;
constexpr Oid productLines = 22945;
constexpr Oid productFamilies = 22950;
/// The classes of persons: any person, individuals and companies.
constexpr Oid personClasses = 44;
// The document search in MultiSelection::search() repeats this value and the next as the literals
// 45 and 46 in its SQL, so a change here has to be made there as well.
constexpr Oid individuals = 45;
constexpr Oid companies = 46;
constexpr Oid availabilities = 21066;
constexpr Oid productMeasures = 22955;
constexpr Oid employeeCategory = 1001;
// Restricts the branch searches by state and by city to addresses classified in this category;
// without it a branch would also be found through its other addresses.
constexpr Oid mainAddress = 1068;
constexpr Oid suframaCity = 19566;
// This and the next are definitions in ADITIVO. The text in SVALOR under them is compared with the
// punctuated document, not with bare digits.
constexpr Oid cnpjDatum = 9038;
constexpr Oid cpfDatum = 9044;
// Of this installation's categories: service providers, and the root and datum of purchasing regions.
constexpr Oid serviceProviders = 21450;
constexpr Oid purchasingRegions = 21460;
// An ADITIVO row with this definition holds, in NVALOR, the OID of a region below
// purchasingRegions, for the branch in RITEM.
constexpr Oid branchRegionDatum = 21461;

// Oracle refuses an IN list of more than 1000 expressions, so confirm() lets 1000 items through
// and turns back 1001. Other servers are not held to it here.
constexpr int oracleListLimit = 1000;

// Decides whether listOf() leaves the codes bare. callOf() produces "I" or "C"; "N" is accepted
// too, for calls built in another way.
bool isNumericType(const QString& type)
{
    return type == "I" || type == "N";
}

/// A category as the trees read it, beside its parent.
struct TreeCategory {
    Oid oid;
    QString name;
    Oid parent;
};

/// The children of each category, in the order the server gave them.
using CategoryChildren = std::unordered_map<Oid, std::vector<TreeCategory>>;

/// The cursor of each root that a tree is built for, and the roots whose first level it lists.
struct TreeRoot {
    Oid root;
    // Name of the work area in which CategFor_GeraTabela() opens the finished tree.
    const char* cursor;
    // Usually the root alone. For persons it also holds the two subclasses, so that what lies
    // directly below any of the three appears together on the first level.
    std::vector<Oid> roots;
};

// A function with a local static, so the table is built at the first call and not during static
// initialisation. CategFor_GeraTabela() compares an iterator from one call with end() from
// another, which works because each call returns the same vector.
const std::vector<TreeRoot>& treeRoots()
{
    static const std::vector<TreeRoot> roots{
        {supplierCategories, "CategoriaFor", {supplierCategories}},
        {customerCategories, "CategoriaCli", {customerCategories}},
        {productLines, "CategoriaLin", {productLines}},
        {productFamilies, "CategoriaFam", {productFamilies}},
        {personClasses, "CategoriaPessoa", {personClasses, individuals, companies}}};
    return roots;
}

// The keys have to match the three columns that CategFor_GeraTabela() gives the tree;
// searchLocal() and subCategories() read the rows back by those names.
void CategFor_GravaCategoria(Cursor& tree, const QString& name, Oid category, Oid parent)
{
    tree.append({{"NOME", name}, {"OID", category}, {"RSUPER", parent}});
}

/// Appends the subtree of a category depth first: each child followed at once by its own children. A category that
/// is in the tree already is passed over, so that a loop in the hierarchy ends.
void CategFor_GravaSubNivel(Cursor& tree, const CategoryChildren& children, std::unordered_set<Oid>& placed,
                            Oid category)
{
    // A category without children needs something that outlives the lambda, since a reference is
    // returned and iterators into it are kept in pending.
    static const std::vector<TreeCategory> none;
    const auto childrenOf = [&](Oid parent) -> const std::vector<TreeCategory>& {
        const auto found = children.find(parent);
        return found == children.end() ? none : found->second;
    };
    // The categories still to visit at each depth, without recursion, which a deep tree could exhaust.
    using Next = std::vector<TreeCategory>::const_iterator;
    // The iterators stored in pending point into the vectors of children, so the map must be
    // complete before this runs and must not change meanwhile.
    const std::vector<TreeCategory>& first = childrenOf(category);
    std::vector<std::pair<Next, Next>> pending{{first.begin(), first.end()}};
    while (!pending.empty()) {
        // A pair of references into the top of the stack. They are good only until pending grows
        // or shrinks, so nothing below may use them after pop_back() or emplace_back().
        auto& [next, end] = pending.back();
        if (next == end) {
            pending.pop_back();
            continue;
        }
        // Steps past the child before its own level is pushed, so the walk resumes at the next
        // sibling. The child itself lives in the map, not on the stack, and stays valid after the
        // push. With B and C below the category and D below B, the rows come out as B, D, C.
        const TreeCategory& child = *next++;
        if (!placed.insert(child.oid).second)
            continue;
        CategFor_GravaCategoria(tree, child.name, child.oid, child.parent);
        const std::vector<TreeCategory>& below = childrenOf(child.oid);
        pending.emplace_back(below.begin(), below.end());
    }
}

// Reads the columns by the names the call gives, so every select whose rows end up here must
// return columns under those names. A numeric code becomes its plain text; any other is trimmed,
// because the codes in chosen_ are compared exactly.
SelectionItem itemOf(const Record& row, const QString& name, const QString& returned)
{
    const Value& code = row[returned];
    return {row.trimmed(name), code.type() == Value::Type::Number ? code.number().toString() : code.text().trimmed()};
}

} // namespace

// Builds the tree of categories below a root as a flat cursor, each category followed by its
// subtree. The first level comes from its own query, sorted by name; everything deeper comes from
// one read of the whole table, which avoids a query per category. The condition "a.CID is not
// null" matters: a single null in that subselect would make NOT IN true for no row, and the tree
// would be empty.
Cursor CategFor_GeraTabela(Workstation& ws, Oid root)
{
    const auto known = std::ranges::find(treeRoots(), root, &TreeRoot::root);
    // A root that is not in treeRoots() still gets a tree, headed by itself alone, but no work
    // area is opened for it and the caller has just the returned cursor.
    const std::vector<Oid> roots = known == treeRoots().end() ? std::vector<Oid>{root} : known->roots;

    // The first level leaves out the roots, which may be their own parents, and the categories that are the class of
    // an attribute. Those classes are gathered once, from the attributes: ITEM has no index on the class.
    const Cursor firstLevel = query(ws, ws.nhHv,
                                    {"select c.OID, c.NOME from CATEGORIA_R c where c.RSUPER in (?) and c.OID not in "
                                     "(?) and c.OID not in (select a.CID from ATRIBUTO_R a where a.CID is not null) "
                                     "order by c.NOME",
                                     ValueList{roots}, ValueList{roots}});
    // Grouped by parent in a single pass, so that the children of a category are one lookup away
    // during the walk.
    CategoryChildren children;
    for (const Row& category : query(ws, ws.nhHv, {"select OID, NOME, RSUPER from CATEGORIA_R"}))
        children[category.integer("RSUPER")].push_back(
            {category.integer("OID"), category.trimmed("NOME"), category.integer("RSUPER")});

    Cursor tree{{Column::text("NOME", 30), Column::integer("OID"), Column::integer("RSUPER")}};
    // The roots head the tree, so none of them is listed below it either.
    std::unordered_set<Oid> placed{roots.begin(), roots.end()};
    for (const Row& category : firstLevel) {
        const Oid oid = category.integer("OID");
        // A first-level category may already have been placed inside the subtree of an earlier
        // one; it then stays where it was and is not listed again.
        if (!placed.insert(oid).second)
            continue;
        // The first level is recorded under the requested root, not under the category's own
        // parent. For persons, a category below 45 therefore gets RSUPER 44, while deeper rows
        // keep their real parent.
        CategFor_GravaCategoria(tree, category.trimmed("NOME"), oid, root);
        CategFor_GravaSubNivel(tree, children, placed, oid);
    }
    if (known != treeRoots().end()) {
        const KeepSelection keep{ws.areas};
        ws.areas.open(known->cursor, tree);
    }
    return tree;
}

// Turns a kind and the report's wishes into the arguments of the form. A cursor named by the
// report wins over the kind's own. The chart, the "all" switch and the table columns are passed on
// only for kinds whose extras ask for them; otherwise the call keeps its defaults, whatever the
// caller supplied.
SelectionCall callOf(const SelectionKind& kind, const QString& cursor, bool all, const QString& chart, bool inTable)
{
    SelectionCall call{.PPTitForm = kind.caption,
                       .PPTituloL1 = kind.leftTitle,
                       .PPTituloL2 = kind.rightTitle,
                       .PPAlias = kind.table,
                       .PPCodigo = kind.code,
                       .PPNome = kind.name,
                       .PPCampoRet = kind.returned,
                       .PPTipoRet = kind.isNumeric ? "I" : "C",
                       .PPCursor = cursor.isEmpty() ? kind.cursor : cursor,
                       .PPHandle = kind.database,
                       .PPHabilitaCGC = kind.withDocument};
    if (kind.extras == KindExtras::Products) {
        call.PPTodos = all;
        call.PPNomePlanoGer = chart;
        // A single blank means that no temporary table is offered: selectionLayoutOf() trims this
        // text before deciding on the table box. When given, the columns are the two that
        // searchIntoTable() fills.
        call.PPCorpoTabela = inTable ? "CodPro Char(5),Descr Char(40)" : " ";
    } else if (kind.extras == KindExtras::ManagementAccounts) {
        call.PPNomePlanoGer = chart;
    }
    return call;
}

// Chooses the boxes, captions and lengths for a call. The tests run in order and the first match
// wins, so the cursor "Montadora" is recognised before FILIALCAD and before the general case, but
// after the tables named above it. The lengths set here also matter to search(), which pads codes
// to codeLength.
SelectionLayout selectionLayoutOf(const Workstation& ws, const SelectionCall& call)
{
    using enum SelectionBox;
    const QString alias = call.PPAlias.toUpper();
    SelectionLayout layout;
    // Adds the document box when the call enables it. Branches that do not go through this helper
    // never show that box, even if the call asks for it.
    const auto withDocument = [&](std::vector<SelectionBox> boxes) {
        if (call.PPHabilitaCGC)
            boxes.push_back(Document);
        return boxes;
    };
    if (alias == "PRODUTOCAD") {
        layout.boxes = {Name, Code, Reference, Class, Supplier};
        if (call.PPTodos)
            layout.boxes.push_back(Initial);
        if (!call.PPCorpoTabela.trimmed().isEmpty())
            layout.boxes.push_back(TableOption);
    } else if (alias == "TPO_R" || alias == "CONTACONTABIL_R") {
        layout.boxes = {Name, Code, Hierarchy};
        layout.codeLength = 30;
    } else if (alias == "CATEGORIAFOR" || alias == "CATEGORIACLI") {
        // SubCategory is searched by subCategories() in the tree that loadSetUp() builds, and an
        // asterisk lists the whole tree.
        layout.boxes = {Name, SubCategory};
        layout.asteriskHint = true;
    } else if (alias == "CATEGORIALIN" || alias == "CATEGORIAFAM" || alias == "MEDIDAPROD") {
        layout.boxes = {Name};
        layout.asteriskHint = true;
    } else if (alias == "CIDAREASUFRA" || alias == "CIDADE_R") {
        layout.boxes = {Name};
    } else if (alias == "AREAVENCAD") {
        layout.boxes = withDocument({Name});
        layout.nameLength = 40;
    } else if (alias == "CLASSIFCAD") {
        layout.boxes = withDocument({Name, Class});
        if (call.plHabilitaGrau)
            layout.boxes.push_back(Grade);
    } else if (alias == "NFSAIDACAD") {
        layout.boxes = withDocument({Name, NoteNumber, Series});
        layout.captions[Name] = "Cliente:";
    } else if (alias == "DISPONIBILIDADE") {
        // No box to search by: loadSetUp() fills the list at once with every availability.
        layout.boxes = {};
    } else if (alias == "PLANODEPAGAMENTO_R" || alias == "FINANCEIRA_R" || alias == "PROMOCAO_R") {
        layout.boxes = withDocument({Name});
        layout.nameLength = 40;
    } else if (call.PPCursor.compare("Montadora", Qt::CaseInsensitive) == 0) {
        layout.boxes = withDocument({Name, Code});
        layout.nameLength = 40;
    } else if (alias == "FILIALCAD") {
        layout.boxes = {Code, Name, SubCategory, Reference, Class};
        layout.nameLength = 40;
        const int width = branchCodeWidth(ws);
        layout.codeLength = width;
        // Digits followed by one free character. A width of 3 gives "99!", so a branch code may
        // end in a letter, which is why search() does not reduce it to a number.
        layout.codePicture = QString{width - 1, '9'} + "!";
        // Branches reuse boxes meant for other things: SubCategory takes the state, Reference the
        // city and Class the purchasing region. search() has a FILIALCAD branch in each of these
        // cases, and captions and branches have to change together.
        layout.captions = {{SubCategory, "Estado"}, {Reference, "Cidade"}, {Class, "Regional Compras"}};
        layout.lengths = {{SubCategory, 2}, {Reference, 60}, {Class, 60}};
    } else if (alias == "ADMINISTRADORA_R" || alias == "CAIXABANCARIA_R" || alias == "TRACO" ||
               alias == "TRANSPORTADORA" || alias == "LOTE" || alias == "FORMADEPAGAR") {
        layout.boxes = withDocument({Name});
    } else {
        layout.boxes = withDocument({Name, Code});
        if (alias == "CLIENTECAD" || alias == "FORNECECAD" || alias == "REVENDA")
            layout.codeLength = 6;
        else if (alias == "MOTIVOSCAD")
            layout.codeLength = 3;
        else if (alias == "TBATIVICAD")
            layout.codeLength = 2;
        else if (alias == "PRESTADOR" || alias == "FUNCIONARIO")
            layout.codeLength = 10;
    }
    return layout;
}

// Punctuates a document typed as bare digits, the way the searches compare it. The length decides
// the pattern: up to 11 characters follow the CPF, more follow the CNPJ. "12345678901" becomes
// "123.456.789-01" and "12345678000195" becomes "12.345.678/0001-95". An incomplete number is
// punctuated as far as it goes, "1234" giving "123.4", so it can serve as a prefix.
QString punctuatedDocument(const QString& digits)
{
    const QString text = digits.trimmed();
    if (text.isEmpty())
        return {};
    struct Group {
        int length;
        QString before;
    };
    const std::vector<Group> cpf{{3, ""}, {3, "."}, {3, "."}, {2, "-"}};
    const std::vector<Group> cnpj{{2, ""}, {3, "."}, {3, "."}, {4, "/"}, {2, "-"}};
    QString punctuated;
    int at = 0;
    for (const Group& group : text.size() <= 11 ? cpf : cnpj) {
        // Stops before the separator of a group that has no digits, so that a partial number does
        // not end in a dot or dash.
        if (at >= text.size())
            break;
        punctuated += group.before + text.mid(at, group.length);
        at += group.length;
    }
    // Characters beyond the last group are kept as typed; for a text that the groups have used up,
    // this adds nothing.
    return punctuated + text.mid(at);
}

// Brings a note number to a fixed width of 13: six digits, then either a slash and six more or
// seven blanks. "123" gives "000123" and seven blanks; "000123/000456" stays as it is. search()
// relies on the second number starting at position 7.
QString noteNumberOf(const QString& typed)
{
    const QString text = typed.trimmed();
    // Reads digits up to the first other character and pads them to six. A part from which no
    // number can be read counts as zero, giving "000000".
    const auto leadingNumber = [](const QString& part) {
        QString digits;
        for (const QChar c : part.trimmed()) {
            if (!c.isDigit())
                break;
            digits += c;
        }
        return StrZero(Decimal::parse(digits).value_or(0), 6);
    };
    QString number = leadingNumber(text.left(6));
    if (text.size() > 7)
        return number + "/" + leadingNumber(text.right(6));
    return number + QString(7, ' ');
}

namespace {

/// The measures of products, by name. Suppliers chosen earlier in the same filter narrow them to the measures that
/// classify one of them; however many were chosen, the server picks those out, in parts of the list that it takes.
Cursor productMeasuresOf(Workstation& ws, const QString& chosenSuppliers)
{
    // The inner exists is left open on purpose. The first query closes it at once; the second adds
    // the condition on the suppliers and then closes both its IN list and the exists.
    const QString classified =
        " from CATEGORIA_R c where exists (select 1 from DESCENDENCIA d where d.RSUPER = ? and "
        "d.RSUB = c.RSUPER) and exists (select 1 from CLASSIFICACAO k where k.RCATEGORIA = c.OID";
    Cursor measures = query(
        ws, ws.nhHv,
        {"select distinct substring(c.NOME, 1, 40) as Nome, c.OID" + classified + ") order by 1", productMeasures});
    std::vector<Value> suppliers;
    // The list arrives as the text an earlier selection produced, for example "10,20", which gives
    // the values 10 and 20. A part that is not a number becomes 0 and does not stop the search.
    for (const QString& supplier : chosenSuppliers.split(',', Qt::SkipEmptyParts))
        suppliers.push_back(Decimal::parse(supplier.trimmed()).value_or(0));
    // Without suppliers there is nothing to narrow, so all measures are offered.
    if (suppliers.empty() || measures.failed())
        return measures;

    // The list may be sent in several parts, and the same measure can come back from more than
    // one. The set merges them.
    std::unordered_set<Oid> ofSuppliers;
    for (const Row& measure : queryByList(
             ws, ws.nhHv, {"select distinct c.OID" + classified + " and k.RITEM in (?))", productMeasures}, suppliers))
        ofSuppliers.insert(measure.integer("OID"));
    // Filters the first result rather than using the second, which keeps the order by name; the
    // rows of separate parts would not be sorted as a whole.
    Cursor kept{measures.columns()};
    for (const Row& measure : measures)
        if (ofSuppliers.contains(measure.integer("OID")))
            kept.appendFrom(measure);
    kept.goTop();
    return kept;
}

} // namespace

// The layout and the upper-cased alias are computed from call_, the member, because the parameter
// has been moved from. Members are initialised in the order of their declaration, so call_ has to
// be declared before layout_ and alias_.
MultiSelection::MultiSelection(Workstation& ws, SelectionCall call)
    : ws_{ws}, call_{std::move(call)}, layout_{selectionLayoutOf(ws, call_)}, alias_{call_.PPAlias.toUpper()}
{
    // Upper-cased here because chartCondition() compares it with the upper-cased name on the
    // server. For other tables the chart stays unset and is not part of any condition.
    if (alias_ == "CONTACONTABIL_R")
        chart_ = call_.PPNomePlanoGer.trimmed().toUpper();
    inChoosingOrder_ = call_.lImpEtiq;
    // Makes sure that a cursor exists under this name before the first search; one that is already
    // open is left alone.
    if (!ws.areas.isOpen(call_.PPCursor))
        ws.areas.open(call_.PPCursor, Cursor{});
    loadSetUp();
}

MultiSelection::~MultiSelection() = default;

// Loads what a kind needs before its first search, in one of three ways. Trees, cities and
// measures go to local_ and are later searched in memory. Short lists are opened in the work area
// and shown in found_ straight away. Branches load their purchasing regions, against which the
// Class box is checked. Other kinds load nothing and go to the server at each search.
void MultiSelection::loadSetUp()
{
    // Shows rows as found without going through finish(), so a list of one row is not chosen
    // automatically and an empty one raises no notice.
    const auto bound = [this](const Cursor& rows) {
        found_.clear();
        for (const Row& row : rows)
            found_.push_back(itemOf(row, call_.PPNome, call_.PPCampoRet));
    };
    if (alias_ == "CATEGORIAFOR" || alias_ == "CATEGORIACLI") {
        local_ = CategFor_GeraTabela(ws_, alias_ == "CATEGORIAFOR" ? supplierCategories : customerCategories);
    } else if (alias_ == "CATEGORIALIN" || alias_ == "CATEGORIAFAM") {
        local_ = CategFor_GeraTabela(ws_, alias_ == "CATEGORIALIN" ? productLines : productFamilies);
    } else if (alias_ == "CIDAREASUFRA") {
        local_ = query(ws_, ws_.nhHv,
                       {"select i.NOME as Nome, i.OID from ITEM i where exists (select 1 from ADITIVO a where "
                        "a.RITEM = i.OID and a.RDEFINICAO = ? and a.SVALOR in ('S', 's')) order by i.NOME",
                        suframaCity});
    } else if (alias_ == "DISPONIBILIDADE") {
        const Cursor rows = query(ws_, ws_.nhHv,
                                  {"select i.NOME as nome, c.OID as oid from CATEGORIA c join ITEM i on i.OID = c.OID "
                                   "where c.RSUPER = ? order by i.NOME",
                                   availabilities});
        ws_.areas.open(call_.PPCursor, rows);
        bound(rows);
    } else if (alias_ == "MEDIDAPROD") {
        // Depends on the suppliers chosen before this form was opened; a later change to them does
        // not reach local_.
        local_ = productMeasuresOf(ws_, call_.mListaFor);
    } else if (alias_ == "PRESTADOR" || alias_ == "FUNCIONARIO") {
        const bool providers = alias_ == "PRESTADOR";
        const QString name = providers ? "NomePrestador" : "Nome";
        const Cursor rows =
            query(ws_, ws_.nhHv,
                  {QString{"select substring(i.NOME, 1, %1) as %2, i.OID as oid from ITEM i join CLASSIFICACAO k on "
                           "k.RITEM = i.OID where k.RCATEGORIA = ? order by i.NOME"}
                       .arg(providers ? 50 : 40)
                       .arg(name),
                   providers ? serviceProviders : employeeCategory});
        ws_.areas.open(call_.PPCursor, rows);
        bound(rows);
    } else if (alias_ == "CADTEXTCAD") {
        const Cursor rows =
            query(ws_, ws_.nh, {"select DESCR as Descr, CODPRO as codpro from CADTEXTCAD order by DESCR"});
        ws_.areas.open(call_.PPCursor, rows);
        bound(rows);
    } else if (alias_ == "FILIALCAD") {
        regions_ = query(ws_, ws_.nhHv,
                         {"select c.RSUPER as rSuper, c.OID as Oid, c.NOME as Nome from CATEGORIA_R c join "
                          "DESCENDENCIA d on d.RSUB = c.OID where d.RSUPER = ? order by c.NOME",
                          purchasingRegions});
    }
}

// The chosen items as the form shows them and confirm() returns them. Sorting works on a copy, so
// chosen_ keeps the order of choosing. The sort compares character codes, not by the rules of a
// language, and equal names stay in the order in which they were chosen.
std::vector<SelectionItem> MultiSelection::chosen() const
{
    if (inChoosingOrder_)
        return chosen_;
    std::vector<SelectionItem> byName = chosen_;
    std::ranges::stable_sort(byName, [](const SelectionItem& a, const SelectionItem& b) { return a.name < b.name; });
    return byName;
}

// Adds an item unless its code is chosen already; a second name for the same code is ignored.
// Items with a blank name or code are dropped silently. The code is stored trimmed, which addAll()
// and remove() count on when they compare.
void MultiSelection::addOne(const QString& name, const QString& code)
{
    const QString trimmed = code.trimmed();
    if (std::ranges::any_of(chosen_, [&](const SelectionItem& item) { return item.code == trimmed; }))
        return;
    if (name.trimmed().isEmpty() || trimmed.isEmpty())
        return;
    chosen_.push_back({name.left(100), trimmed});
}

// Moves everything found into the choice. Codes are checked against a set, since comparing each
// found item with the whole of chosen_ would grow with the product of both lists. The set also
// takes the new codes, so a code that was found twice is added once.
void MultiSelection::addAll()
{
    std::unordered_set<QString> present;
    for (const SelectionItem& item : chosen_)
        present.insert(item.code);
    for (const SelectionItem& item : found_)
        if (present.insert(item.code.trimmed()).second)
            chosen_.push_back({item.name.left(100), item.code.trimmed()});
}

// Expects the code exactly as chosen() returned it, already trimmed.
void MultiSelection::remove(const QString& code)
{
    std::erase_if(chosen_, [&](const SelectionItem& item) { return item.code == code; });
}

void MultiSelection::removeAll()
{
    chosen_.clear();
}

// Clears the cursor in the work area as well, so that what other code reads there agrees with the
// empty lists. The cursor stays open.
void MultiSelection::emptyLists()
{
    found_.clear();
    chosen_.clear();
    if (Cursor* result = ws_.areas.find(call_.PPCursor))
        result->clear();
}

// Builds the inside of an IN clause. Text codes 00001 and A'B give '00001','A''B', with the inner
// quote doubled as SQL requires; numeric codes 1 and 2 give 1,2. No items give an empty text.
QString MultiSelection::listOf(const std::vector<SelectionItem>& items) const
{
    QStringList values;
    // replace() changes the string it is called on, hence the copy of the code.
    for (const SelectionItem& item : items)
        values << (isNumericType(call_.PPTipoRet) ? item.code : "'" + QString{item.code}.replace("'", "''") + "'");
    return values.join(',');
}

// Ends the form with the result for the report. No value means that the user goes back to the
// form: either the question about an empty choice was declined or the list is too long. An empty
// text is a valid answer, distinct from no value.
std::optional<QString> MultiSelection::confirm(const QString& initial)
{
    // In table mode everything found counts as selected, and chosen_ is not consulted. The Oracle
    // limit does not apply, because the report receives a table name and not a list.
    if (tableMode_) {
        if (found_.empty()) {
            if (!SimNao(ws_, "Nenhum item selecionado. Confirma ?", Answer::Yes))
                return std::nullopt;
            // Sets the name to a single blank, which is then what the report receives instead of
            // the name of an empty table.
            dropTemporaryTable();
        } else {
            aviso(ws_,
                  QString::number(found_.size()) + (found_.size() == 1 ? " item selecionado" : " itens selecionados"));
        }
        return temporaryTable_;
    }
    const std::vector<SelectionItem> items = chosen();
    // The question is asked only where "all" is allowed and no initial letter narrows the
    // products. In other cases an empty choice is returned without asking.
    if (items.empty() && call_.PPTodos && initial.trimmed().isEmpty() &&
        !SimNao(ws_, "Nenhum item selecionado. Confirma ?", Answer::Yes))
        return std::nullopt;
    QString list;
    if (!items.empty()) {
        // Checked before the list is built and before the notice of how many were selected, so a
        // refused choice leaves the form as it was.
        if (ws_.server.isOracle() && std::ssize(items) > oracleListLimit) {
            aviso(ws_, "A lista de itens selecionados tem " + QString::number(items.size()) + " registros.\r\n" +
                           "Lista não poderá ter mais de 1000. Refaça a pesquisa!");
            return std::nullopt;
        }
        list = listOf(items);
        aviso(ws_, QString::number(items.size()) + (items.size() == 1 ? " item selecionado" : " itens selecionados"));
    }
    // A single blank stands for no initial letter, the same convention as for the name of the
    // temporary table.
    if (call_.PPTodos)
        initialLetter_ = initial.trimmed().isEmpty() ? " " : initial.trimmed();
    // A table made before the user went back to the list is of no use to anyone.
    dropTemporaryTable();
    return list;
}

// The table is dropped first, so in table mode the answer is the blank name that
// dropTemporaryTable() leaves, never the name of a table that is gone.
QString MultiSelection::cancel()
{
    dropTemporaryTable();
    return tableMode_ ? temporaryTable_ : QString{};
}

// A blank name means that there is no table, so calling this repeatedly does no harm. The name is
// reset after the drop, because the drop needs it.
void MultiSelection::dropTemporaryTable()
{
    if (!temporaryTable_.trimmed().isEmpty())
        fDroparTabelaTemporaria(ws_, temporaryTable_);
    temporaryTable_ = " ";
}

// Starts a select of the columns that the call names, leaving room for a condition. Empty names
// and the SQL literal '' are left out, and a column named twice in whatever case is taken once:
// CODFOR, NOME and codfor give "select CODFOR, NOME". The table defaults to the alias of the call
// and is passed where the alias is not a table of its own.
Statement MultiSelection::columns(const QString& table) const
{
    QStringList wanted;
    for (const QString& column : {call_.PPCodigo, call_.PPNome, call_.PPCampoRet})
        if (!column.isEmpty() && column != "''" && !wanted.contains(column, Qt::CaseInsensitive))
            wanted << column;
    return {"select " + wanted.join(", ") + " from " + (table.isEmpty() ? call_.PPAlias : table)};
}

// One half of a pair: on Oracle the column is upper-cased here and the typed text by the prefix
// helper in search(). Using one without the other would miss names on Oracle. On other servers
// upper and lower case are left to the collation of the column.
QString MultiSelection::like(const QString& column) const
{
    return ws_.server.isOracle() ? "upper(" + column + ") like ?" : column + " like ?";
}

// On Oracle the blanks that pad a fixed-width column can count in a comparison with a bound text,
// so they are trimmed there. Elsewhere the column is left bare.
QString MultiSelection::trimmedColumn(const QString& column) const
{
    return ws_.server.isOracle() ? "rtrim(" + column + ")" : column;
}

// Begins with "and", so it has to follow a where condition and come before any order by. If
// several charts share the name, the one with the highest OID is taken; if none has it, the
// subselect is null and no account matches.
Statement MultiSelection::chartCondition() const
{
    return {" and RPlanoDeContas = (select max(OID) from PlanoDeContas_R where " +
                (ws_.server.isOracle() ? QString{"rtrim(upper(Nome))"} : QString{"upper(Nome)"}) + " = ?)",
            chart_};
}

// Runs on the database that the call names, whereas the lists of loadSetUp() choose their
// connection themselves.
Cursor MultiSelection::run(const Statement& statement)
{
    return query(ws_, handleOf(ws_, call_.PPHandle), statement);
}

// Compares the beginning of the name without regard to case and keeps the order of the rows, which
// for categories is that of the tree. An asterisk in front takes every row. An empty text would
// match everything too, but search() returns before that.
Cursor MultiSelection::searchLocal(const Cursor& rows, const QString& text) const
{
    Cursor result{rows.columns()};
    for (const Row& row : rows)
        if (text.startsWith('*') || row.trimmed("NOME").toUpper().startsWith(text.toUpper()))
            result.appendFrom(row);
    return result;
}

// Lists the direct children of the first category, in tree order, whose name begins with the text.
// The category itself is not in the result, nor are deeper levels. If "Tin" finds a category with
// OID 7, the rows with RSUPER 7 are returned. When no name matches, the empty result leads to the
// usual notice in finish().
Cursor MultiSelection::subCategories(const QString& text) const
{
    if (text.startsWith('*'))
        return local_;
    Cursor result{local_.columns()};
    const auto named = std::ranges::find_if(
        local_, [&](const Row& row) { return row.trimmed("NOME").toUpper().startsWith(text.toUpper()); });
    if (named == local_.end())
        return result;
    const std::int64_t parent = (*named).integer("OID");
    for (const Row& row : local_)
        if (row.integer("RSUPER") == parent)
            result.appendFrom(row);
    return result;
}

// The common end of the searches. A single hit goes straight into the choice and leaves found_ as
// it was; several hits replace found_. Returns false when nothing was found.
bool MultiSelection::finish(Cursor result, bool toTable)
{
    // A failed query is treated like one without rows, so the user sees the notice that nothing
    // was found and the work area gets an empty cursor.
    if (result.failed())
        result = Cursor{};
    // Rows bound for a temporary table are never chosen automatically, because confirm() counts
    // them in found_, even when there is just one.
    const bool single = result.visibleCount() == 1 && !toTable;
    if (single) {
        const Row row = result.row(result.visibleRows().front());
        const SelectionItem item = itemOf(row, call_.PPNome, call_.PPCampoRet);
        addOne(item.name, item.code);
    } else {
        found_.clear();
        for (const Row& row : result)
            found_.push_back(itemOf(row, call_.PPNome, call_.PPCampoRet));
    }
    // Has to be read before the next line, which moves the cursor into the work area.
    const bool empty = result.visibleCount() == 0;
    ws_.areas.open(call_.PPCursor, std::move(result));
    // Takes down the waiting message that the searches put up; it must go before the notice below.
    Mens(ws_, {});
    if (empty) {
        found_.clear();
        aviso(ws_, "Nenhum Registro foi Encontrado!");
        return false;
    }
    return true;
}

// Copies the matching products into a new temporary table and shows what was written there, so the
// list and the report see the same rows. The condition has to begin with " where", as it is
// appended to the insert; the order names a column of the temporary table and may be empty.
bool MultiSelection::searchIntoTable(const Statement& condition, const QString& order)
{
    // Only the table of the last search reaches the report, so the one before it goes.
    dropTemporaryTable();
    temporaryTable_ = fTratarTabelaTemporaria(ws_, "TMPPRO", call_.PPCorpoTabela);
    // A blank name means that no table could be made; the search then ends as one without results.
    if (temporaryTable_.trimmed().isEmpty())
        return finish(Cursor{}, true);
    Statement fill{"insert into " + temporaryTable_ + " (CodPro, Descr) select CODPRO, DESCR from PRODUTOCAD"};
    fill += condition;
    execute(ws_, handleOf(ws_, call_.PPHandle), fill);
    return finish(run({"select CodPro, Descr from " + temporaryTable_ + (order.isEmpty() ? "" : " order by " + order)}),
                  true);
}

// The search by supplier takes the supplier's OID rather than typed text, so it stands apart from
// search(), but it ends in finish() in the same way.
bool MultiSelection::searchSupplier(Oid supplier)
{
    Mens(ws_, "Aguarde...");
    if (tableMode_ && alias_ == "PRODUTOCAD")
        return searchIntoTable({" where " + trimmedColumn("CODFOR") + " = ?", supplier}, "Descr");
    Statement statement = columns();
    statement += {" where " + trimmedColumn("CodFor") + " = ? order by " + call_.PPNome, supplier};
    return finish(run(statement), false);
}

// Searches by the content of one box. The first part checks the text and brings it to its final
// form, the second builds the statement for the kind. The text is changed in place, so the caller
// can show what was really sought. True also means that an empty box was accepted without a
// search; false means invalid input or nothing found.
bool MultiSelection::search(SelectionBox box, QString& text)
{
    using enum SelectionBox;
    const bool oracle = ws_.server.isOracle();
    // For use with like(), which upper-cases the column in the same case. The percent sign makes
    // it a search by beginning.
    const auto prefix = [oracle](const QString& typed) { return (oracle ? typed.toUpper() : typed) + "%"; };
    const bool productTable = tableMode_ && alias_ == "PRODUTOCAD";

    if (box == Name) {
        text = text.trimmed();
        if (text.isEmpty())
            return true;
        if (text.contains('\'')) {
            aviso(ws_, "A expressão procurada possui o caracter inválido ('). Favor corrigir.");
            return false;
        }
    } else if (box == Document) {
        text = punctuatedDocument(text);
        if (text.isEmpty())
            return true;
    } else if (box == NoteNumber) {
        // Leaves the box without a search when the first number is zero. Otherwise "000123" with
        // seven blanks becomes "000123", and "000123/000456" keeps its second part. As the search
        // is by beginning, the short form also finds notes numbered "000123/...".
        if (Decimal::parse(text.left(6).trimmed()).value_or(0) == 0)
            return true;
        const QString second = text.size() > 7 ? text.mid(7, 6).trimmed() : QString{};
        text = text.left(6) + (Decimal::parse(second).value_or(0) > 0 ? "/" + text.mid(7, 6) : QString{});
        text = text.trimmed();
    } else if (box == Grade) {
        // Text that is not a number reads as 0 and is accepted without a search.
        const int level = text.trimmed().toInt();
        if (level == 0)
            return true;
        if (level < 0 || level > structureOf(ws_, Structure::PRO).numgra) {
            aviso(ws_, "Grau inválido!");
            return false;
        }
        Statement statement = columns();
        statement += " order by " + call_.PPNome;
        // The level of a class is worked out by Grau() and not by the server, so the whole table
        // is read and filtered here. This needs ClasProd among the columns that the call selects.
        Cursor rows = run(statement);
        Cursor kept{rows.columns()};
        for (const Row& row : rows)
            if (Grau(ws_, row.trimmed("ClasProd"), Structure::PRO) == level)
                kept.appendFrom(row);
        const bool accepted = finish(std::move(kept), false);
        return accepted;
    } else if (text.trimmed().isEmpty()) {
        return true;
    }
    Mens(ws_, "Aguarde...");

    switch (box) {
    case Name: {
        if (alias_ == "CATEGORIAFOR" || alias_ == "CATEGORIACLI" || alias_ == "CIDAREASUFRA" ||
            alias_ == "CATEGORIALIN" || alias_ == "CATEGORIAFAM" || alias_ == "MEDIDAPROD")
            return finish(searchLocal(local_, text), false);
        if (productTable)
            return searchIntoTable(
                {" where " + (oracle ? QString{"lower(rtrim(DESCR))"} : QString{"DESCR"}) + " like ?",
                 text.toLower() + "%"},
                "Descr");
        if (alias_ == "NFSAIDACAD") {
            // The customers go as a subselect, so that however many match, one value is bound.
            return finish(
                run({"select " + call_.PPNome + " from NFSAIDACAD where CODCLIE in (select OID from " +
                         ws_.server.rorozurirovu + "CLIENTECAD where " + like("NOME") + ") order by " + call_.PPNome,
                     prefix(text)}),
                false);
        }
        if (alias_ == "PRESTADOR" || alias_ == "FUNCIONARIO") {
            const bool providers = alias_ == "PRESTADOR";
            return finish(run({QString{"select substring(i.NOME, 1, %1) as %2, i.OID as oid from ITEM i join "
                                       "CLASSIFICACAO k on k.RITEM = i.OID where k.RCATEGORIA = ? and "}
                                       .arg(providers ? 50 : 40)
                                       .arg(providers ? "NomePrestador" : "Nome") +
                                   like("i.NOME") + " order by i.NOME",
                               providers ? serviceProviders : employeeCategory, prefix(text)}),
                          false);
        }
        if (alias_ == "ADMINISTRADORA_R" || alias_ == "CAIXABANCARIA_R")
            return finish(run({"select OID, Nome from " + call_.PPAlias + " where " + like("Nome") + " order by Nome",
                               prefix(text)}),
                          false);
        // Not every installation need have this table, so its absence is reported as nothing found
        // instead of sending a query that must fail.
        if (alias_ == "TRACO" && !tableExists(ws_, ws_.nhHv, "TRACO"))
            return finish(Cursor{}, false);
        if (alias_ == "TRACO")
            return finish(
                run({"select CodTraco from Traco where " + like("CodTraco") + " order by CodTraco", prefix(text)}),
                false);
        if (alias_ == "TRANSPORTADORA")
            return finish(
                run({"select Nome, CodTran from TABTRANFAT where " + like("Nome") + " order by Nome", prefix(text)}),
                false);
        // The text is upper-cased but the column is not, on any server, so this search bypasses
        // like().
        if (alias_ == "LOTE")
            return finish(run({"select Lote as Codigo, Lote from LOTE where Lote like ? group by Lote order by Lote",
                               text.toUpper() + "%"}),
                          false);
        if (alias_ == "CONTACONTABIL_R") {
            Statement statement = columns();
            statement += {" where " + (oracle ? QString{"upper(rtrim(Nome))"} : QString{"Nome"}) + " like ?",
                          oracle ? text.toUpper() : text};
            statement += chartCondition();
            return finish(run(statement), false);
        }
        if (alias_ == "FORMADEPAGAR") {
            // A condition's name is that of its object.
            Statement statement = columns("FORMADEPAGAR_R");
            statement += {" where " + like(call_.PPNome), prefix(text)};
            if (call_.glSoCondPagtoUsadaSistVendas)
                statement += " and exists (select 1 from ADITIVO a join DADOADICIONAL d on d.OID = a.RDEFINICAO join "
                             "CATEGORIA c on c.OID = d.RTIPO where a.RITEM = FORMADEPAGAR_R.OID and a.SVALOR in ('S', "
                             "'s') and c.NOMEINTERNO = 'FORMADEPAGAR_SISTEMADEVENDAS')";
            // Added last, because the optional condition above still belongs to the where clause.
            statement += " order by " + call_.PPNome;
            return finish(run(statement), false);
        }
        if (alias_ == "REVENDA") {
            Statement statement = columns("CLIENTECAD");
            statement += {" where exists (select 1 from CLASSIFICACAO k where k.RITEM = CLIENTECAD.OID and "
                          "k.RCATEGORIA = ?) and " +
                              like(call_.PPNome) + " order by " + call_.PPNome,
                          resellerCategory, prefix(text)};
            return finish(run(statement), false);
        }
        Statement statement = columns();
        statement += {" where " + like(call_.PPNome), prefix(text)};
        if (call_.PPCursor.compare("Montadora", Qt::CaseInsensitive) == 0)
            statement += " and FAZMONTAGEM = '1'";
        statement += " order by " + call_.PPNome;
        return finish(run(statement), false);
    }
    case Document: {
        if (alias_ == "CLIENTECAD" || alias_ == "FORNECECAD") {
            // Customers and suppliers are sought through their person record, since the document
            // is a datum of the person; the category keeps the two apart. The name is shown with
            // the document after it, and the rows are sorted by that third column.
            const Oid category = alias_ == "CLIENTECAD" ? customerCategories : supplierCategories;
            return finish(run({"select p.OID as oid, p.CODIGO as codclie, substring(p.NOME, 1, 100) + ' - ' + "
                               "substring(a.SVALOR, 1, 20) as nome from PESSOA_R p join CLASSIFICACAO k on k.RITEM = "
                               "p.OID join ADITIVO a on a.RITEM = p.OID where p.CID in (45, 46) and k.RCATEGORIA = ? "
                               "and a.RDEFINICAO in (?, ?) and a.SVALOR like ? order by 3",
                               category, cpfDatum, cnpjDatum, text + "%"}),
                          false);
        }
        QStringList wanted{call_.PPCodigo, "substring(" + call_.PPNome + ", 1, 100) + ' - ' + CGC as nome"};
        // When the returned column is the code itself, selecting it again would give the result
        // two columns of the same name.
        if (call_.PPCampoRet.compare(call_.PPCodigo, Qt::CaseInsensitive) != 0)
            wanted << call_.PPCampoRet;
        const bool reseller = alias_ == "REVENDA";
        Statement statement{"select " + wanted.join(", ") + " from " + (reseller ? "CLIENTECAD" : call_.PPAlias) +
                            " where "};
        if (reseller)
            statement += {"exists (select 1 from CLASSIFICACAO k where k.RITEM = CLIENTECAD.OID and k.RCATEGORIA = "
                          "?) and ",
                          resellerCategory};
        statement += {"CGC like ? order by nome", text + "%"};
        return finish(run(statement), false);
    }
    case Code: {
        // Most codes are padded with zeros to the width of the box before the comparison, which is
        // for equality. Those of the five tables tested below are used as typed.
        QString code = text.trimmed();
        if (alias_ != "TPO_R" && alias_ != "PRESTADOR" && alias_ != "CADTEXTCAD" && alias_ != "FUNCIONARIO" &&
            alias_ != "CONTACONTABIL_R") {
            // Any other code is its numeric value: "2A" is sought as 00002.
            code = alias_ == "FILIALCAD" ? StrZero(code, layout_.codeLength)
                                         : StrZero(leadingWholeNumber(code), layout_.codeLength);
            if (call_.PPCursor.compare("Montadora", Qt::CaseInsensitive) == 0)
                code = StrZero(leadingWholeNumber(code), 3);
            // Lets the box show the padded code that is being sought.
            text = code;
        }
        code = code.trimmed();
        if (productTable)
            return searchIntoTable({" where " + trimmedColumn("CODPRO") + " = ?", code}, {});
        if (alias_ == "REVENDA") {
            Statement statement = columns("CLIENTECAD");
            statement += {" where exists (select 1 from CLASSIFICACAO k where k.RITEM = CLIENTECAD.OID and "
                          "k.RCATEGORIA = ?) and " +
                              call_.PPCodigo + " = ?",
                          resellerCategory, code};
            return finish(run(statement), false);
        }
        if (alias_ == "PRESTADOR" || alias_ == "FUNCIONARIO") {
            const bool providers = alias_ == "PRESTADOR";
            return finish(run({QString{"select substring(i.NOME, 1, %1) as %2, i.OID as oid from ITEM i join "
                                       "CLASSIFICACAO k on k.RITEM = i.OID where k.RCATEGORIA = ? and i.OID = ?%3"}
                                   .arg(providers ? 50 : 40)
                                   .arg(providers ? "NomePrestador" : "Nome", providers ? "" : " order by i.NOME"),
                               providers ? serviceProviders : employeeCategory, Decimal::parse(code).value_or(0)}),
                          false);
        }
        // The condition on the chart is appended last, so an account code is found only within the
        // chart of the call, although other charts may use the same code.
        Statement statement = columns();
        statement += {" where " + trimmedColumn(call_.PPCodigo) + " = ?", code};
        if (call_.PPCursor.compare("Montadora", Qt::CaseInsensitive) == 0)
            statement += " and FAZMONTAGEM = '1'";
        if (alias_ == "CONTACONTABIL_R")
            statement += chartCondition();
        return finish(run(statement), false);
    }
    case Reference: {
        if (alias_ == "FILIALCAD") {
            Statement statement = columns();
            statement += {" where OID in (select e.RITEM from ENDERECO_R e join CLASSIFICACAO k on k.RITEM = e.OID "
                          "join CIDADE_R c on c.OID = e.RCIDADE join PROVINCIA_R p on p.OID = c.RPROVINCIA where "
                          "k.RCATEGORIA = ? and " +
                              like("c.NOME") + ")",
                          mainAddress, prefix(text)};
            return finish(run(statement), false);
        }
        if (productTable)
            return searchIntoTable({" where " + trimmedColumn("CODINTERNO") + " = ?", text.trimmed()}, {});
        Statement statement = columns();
        statement += {" where " + trimmedColumn("CodInterno") + " = ?", text.trimmed()};
        return finish(run(statement), false);
    }
    case Class: {
        if (alias_ == "FILIALCAD") {
            // The name must match a whole region, apart from case and outer blanks. The regions
            // were loaded by loadSetUp(), so an unknown name is refused without asking the server.
            const auto region = std::ranges::find_if(
                regions_, [&](const Row& row) { return row.trimmed("Nome").toUpper() == text.trimmed().toUpper(); });
            if (region == regions_.end()) {
                Mens(ws_, {});
                aviso(ws_, "Regional de Compras não cadastrada.");
                return false;
            }
            Statement statement = columns();
            // Takes branches assigned to the region itself or to a category directly below it,
            // which is why the OID of the region is bound twice.
            statement += {" where OID in (select a.RITEM from ADITIVO a where a.RDEFINICAO = ? and a.NVALOR in "
                          "(select d.RSUB from DESCENDENCIA d join CATEGORIA c on c.OID = d.RSUB where d.RSUPER = ? "
                          "and (c.OID = ? or c.RSUPER = ?)))",
                          branchRegionDatum, purchasingRegions, (*region).integer("Oid"), (*region).integer("Oid")};
            return finish(run(statement), false);
        }
        // The class typed must exist exactly, but the search that follows goes by its beginning,
        // so the classes below it are included: "01" has to exist and then also brings products of
        // "0101".
        const std::optional<QString> description = classDescription(text.trimmed());
        if (!description) {
            Mens(ws_, {});
            aviso(ws_, "Classe inválida");
            return false;
        }
        if (productTable)
            return searchIntoTable({" where CLASPROD like ?", text.trimmed() + "%"}, "Descr");
        Statement statement = columns();
        statement += {" where ClasProd like ? order by " + call_.PPNome, text.trimmed() + "%"};
        return finish(run(statement), false);
    }
    case Hierarchy: {
        // By beginning as well, so a number brings its whole branch: "1.1" finds "1.1.01", and
        // also "1.10".
        text = text.trimmed();
        Statement statement = columns();
        if (alias_ == "CONTACONTABIL_R") {
            statement += {" where HierarquiaMascara like ?", text + "%"};
            statement += chartCondition();
        } else {
            statement += {" where hierarquianumero like ?", text + "%"};
        }
        return finish(run(statement), false);
    }
    case SubCategory: {
        if (alias_ == "FILIALCAD") {
            // For branches this box holds the state, compared with the abbreviation of the
            // province of the main address.
            Statement statement = columns();
            statement += {" where OID in (select e.RITEM from ENDERECO_R e join CLASSIFICACAO k on k.RITEM = e.OID "
                          "join CIDADE c on c.OID = e.RCIDADE join PROVINCIA_R p on p.OID = c.RPROVINCIA where "
                          "k.RCATEGORIA = ? and upper(p.SIGLA) = ?)",
                          mainAddress, text.trimmed().toUpper()};
            return finish(run(statement), false);
        }
        return finish(subCategories(text.trimmed()), false);
    }
    case NoteNumber:
        return finish(
            run({"select " + call_.PPNome + " from NFSAIDACAD where NUMNOTA like ? order by NUMNOTA", text + "%"}),
            false);
    case Series:
        return finish(
            run({"select " + call_.PPNome + " from NFSAIDACAD where " +
                     (oracle ? QString{"lower(rtrim(SERIE))"} : QString{"SERIE"}) + " like ? order by NUMNOTA",
                 text.trimmed().toLower() + "%"}),
            false);
    // Boxes without a case of their own, such as the initial letter, start no search. The waiting
    // message is already up and has to be taken down here, as finish() is not reached.
    default: Mens(ws_, {}); return true;
    }
}

// Loads the product classes at the first call and keeps them for the life of the object. A cursor
// already open as "Classif" is copied instead of asking the server again, except when the form
// itself searches CLASSIFCAD. The reference points to the member, so changes made through it last
// until the object goes.
Cursor& MultiSelection::classes()
{
    if (!classes_) {
        if (const Cursor* open = ws_.areas.find("Classif"); open && alias_ != "CLASSIFCAD")
            classes_ = *open;
        else
            classes_ = query(ws_, ws_.nhEmpresa,
                             {"select CLASPROD as ClasProd, DESCR as Descr from CLASSIFCAD order "
                              "by CLASPROD"});
    }
    return *classes_;
}

// Asks the server each time instead of using classes(), so checking one code does not load them
// all. No value means that the class does not exist; a class without a description gives an empty
// text, which search() accepts.
std::optional<QString> MultiSelection::classDescription(const QString& code)
{
    const Cursor found = query(ws_, ws_.nhEmpresa, {"select DESCR from CLASSIFCAD where CLASPROD = ?", code});
    if (found.isEmpty())
        return std::nullopt;
    return found.trimmed("DESCR");
}

} // namespace korvel
