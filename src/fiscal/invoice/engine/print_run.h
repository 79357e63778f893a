#pragma once

// The state of the engine. For each row, the instruction code moves the data and steers the walk, the calculation code
// gives the value, and the output step puts it on the page.

#include "fiscal/expression/expression.h"
#include "fiscal/invoice/data/lookups.h"
#include "fiscal/invoice/engine/engine.h"

#include <unordered_map>

namespace korvel::invoice {

/// The codes that other rows look for. All of them are in the tables of instructions.cpp and calculations.cpp.
namespace instruction {
inline constexpr int nextItem = 9, nextItemWithReference = 34, nextItemWithSaleText = 36;
inline constexpr int firstItem = 20, firstItemWithReference = 35, firstItemWithSaleText = 37;
inline constexpr int nextVolume = 10, nextReceivable = 11, carrier = 16, endOfGoods = 29, orderField = 31;
inline constexpr int receivableField = 97, goodsField = 98, volumeField = 99;
} // namespace instruction

namespace calculation {
inline constexpr int description = 17, serviceBlock = 50, otherUnits = 51, descriptionWithLots = 63;
} // namespace calculation

/// A formatter row while it is being run.
struct Field : FormatterRow {
    Field(const FormatterRow& row, int index) : FormatterRow{row}, index{index}, next{index + 1} {}

    /// Whether the field's text holds, begins with or is that one, in any case.
    bool mentions(const char* text) const { return campo.contains(QLatin1String{text}, Qt::CaseInsensitive); }
    bool beginsWith(const char* text) const { return campo.startsWith(QLatin1String{text}, Qt::CaseInsensitive); }
    /// Whether it is that column, written with a point or an arrow.
    bool names(const char* source, const char* column) const;

    /// Leaves this row without any output; the walk goes on at that one.
    void goTo(int row);
    void skip() { goTo(index + 1); }

    enum class Fate {
        Printed,
        Omitted, ///< which gives what follows the goods its turn
        Skipped,
    };
    Fate fate = Fate::Printed;
    int index;
    int next;
};

/// What stays the same however often the invoice is laid out.
struct Material {
    Material(const Invoice& invoice, Items& items, Lookups& lookups, const Formatter& formata);

    const Invoice& invoice;
    Items& items;
    const Formatter& formata;
    Lookups& lookups;

    const QStringList mitemmens;
    const bool msuframa;
    const bool lnpossuifabricante;  ///< the layout prints the maker's code, which then takes the message markers
    const bool plpossuiredespacho;  ///< it has a block for a second carrier
    std::optional<QStringList> mcf; ///< the classification list, once it is built
    std::unordered_map<QString, Expression> expressions;
};

/// The address and identity that instruction codes 7 and 27 choose.
struct Recipient {
    QString mendereco;
    QString mbairro;
    QString mcidade;
    QString mcep;
    QString mestado;
    QString mcgc;
    QString mpessoa;
    QString minscrest;
};

/// How far the body has come. A page that leaves it as an earlier one did would be followed by others for ever.
struct BodyProgress {
    int item = 0;
    bool mquebrafora = false; ///< the page ended within the item's text...
    int numforaest = 0;       ///< ...after so many of its lines
    bool mquebrades = false;  ///< the Suframa legend waits for the next page
    bool jadesc = false;      ///< the discount has been shown
    bool freightShown = false;
    int messageLines = 0;   ///< printed so far
    bool memitmens = false; ///< the message list is complete

    friend bool operator==(const BodyProgress&, const BodyProgress&) = default;
};

/// Where the layout has the parts of the body, as its rows have told so far.
struct BodyPlaces {
    int mlinha = 0;   ///< first line
    int mpricol = 0;  ///< first column
    int mcoluna = 0;  ///< column of the descriptions
    int mcoldesc = 0; ///< column of the item totals, and so of the discount
    QString mmascdes; ///< their mask
};

struct FreeText {
    std::vector<PlacedText> lines; ///< by their lines in the layout
    std::size_t mtexatu = 0;       ///< the next to print
    bool mimppag = false;          ///< the page label has been printed
};

/// What each page begins afresh.
struct Page {
    int mquantlin = 0;       ///< body lines used
    int ctdline = 0;         ///< those added by descriptions of several lines; later rows move down by as many
    int qtnumdup = 1;        ///< receivables shown
    bool proxpag = false;    ///< another page is to follow
    bool mquebratex = false; ///< because items did not fit
    // The blocks that have ended.
    bool acabmercad = false;
    bool acabduplic = false;
    bool acabcarvol = false;
    bool footerTried = false; ///< what follows the goods has had its turn
    FreeText freeText;
};

/// One laying-out of the invoice, on a planned number of pages.
class PrintRun {
public:
    PrintRun(Material& material, int plannedPages);

    const Item& item() const { return items.printed(body.item); }
    bool hasItem() const { return body.item < items.printedCount(); }
    Row product() const { return withSaleText ? items.productWithSaleText(item()) : item().product; }
    Row receivable() const { return invoice.ContaaReceber.row(receivableRow); }
    const QStringList& classifications();

    bool isFirstPage() const { return mnumpag == 1; }
    bool isLastPlannedPage() const { return mnumpag >= mtotpag; }
    bool isBodyFull() const { return page.mquantlin > form.mdescmerc; }
    /// The first row after this one that has the property; the number of rows when there is none.
    int rowAfter(const Field& field, const std::function<bool(const FormatterRow&)>& matches) const;

    /// Where a line of the layout is now.
    int lineOf(int linha) const { return (mnumpag - 1) * form.mlinform + linha + page.ctdline; }
    void print(int line, int column, const QString& text);
    void printOnNextLine(int column, const QString& text) { print(headLine + 1, column, text); }
    /// A value through a picture, with the user's decimal mark.
    QString formatted(const Value& value, const QString& mask) const;

    Material& material;
    Workstation& ws;
    const Invoice& invoice;
    const FormSettings& form;
    Items& items;

    const int mtotpag;
    int mnumpag = 1;
    Page page;
    BodyProgress body;
    BodyPlaces places;

    // Where the data sources stand.
    int receivableRow = 1;
    int volumeRow = 1;
    Lookup carrier = Lookup::TabTran;
    bool mflagtran = false; ///< the next carrier row begins the second carrier's block
    bool withSaleText = false;

    /// The value of the last row that had one. A row whose code gives none prints it again.
    Value mcampo;
    Decimal mvaldup;
    Recipient recipient;
    std::array<QString, 5> exten;

    std::vector<PlacedText> texts;
    int headLine = 0; ///< of the last of them
};

} // namespace korvel::invoice
