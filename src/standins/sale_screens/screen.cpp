/*
 * Gives the sale screens their common frame, lists and amount displays. A derived screen registers
 * its keys with action() and bindKey(), and hands its content to place(), which adds the heading
 * and the row of buttons. Key presses arrive at `onKey`, which looks for a bound button first and
 * passes the rest to `onOtherKey`. Amounts are written by moneyText(), and enlarge() sizes text in
 * relation to the application's font.
 */
#include "standins/sale_screens/screen.h"

#include "checkout/customer.h"
#include "datalayer/format/formatting.h"

namespace korvel {
namespace {

const QColor navy{0x1F, 0x3A, 0x5F};
const QColor amber{0x9A, 0x4B, 0x00};
const QColor green{0x1B, 0x6B, 0x3A};

/// In lines of text.
constexpr QSize screenSize{62, 33};

void paint(QWidget& band, const QColor& color)
{
    QPalette colors = band.palette();
    colors.setColor(QPalette::Window, color);
    colors.setColor(QPalette::WindowText, Qt::white);
    band.setPalette(colors);
    // A plain child widget does not fill its own background, so without this the Window colour
    // would not show.
    band.setAutoFillBackground(true);
}

} // namespace

QString moneyText(Decimal amount)
{
    return PontVirg(amount, "999,999,999,999.99").trimmed();
}

void enlarge(QWidget& widget, int percent, bool bold)
{
    // The size starts from the application's font, not the widget's, so repeated calls do not add
    // up. The division drops the fraction: 140 percent of 9 points gives 12.
    QFont font;
    font.setPointSize(QApplication::font().pointSize() * percent / 100);
    font.setBold(bold);
    widget.setFont(font);
}

AmountPanel::AmountPanel(Tone tone)
{
    enlarge(caption_, 120, true);
    enlarge(amount_, 260, true);
    amount_.setAlignment(Qt::AlignRight);
    // As wide as the largest amount of a sale from the start, so that the screen does not shift as it grows.
    amount_.setMinimumWidth(amount_.fontMetrics().horizontalAdvance("R$ -9.999.999,99"));
    amount_.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTone(tone);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    arrange(*this, vertical({caption_, amount_}));
}

void AmountPanel::display(const QString& caption, Decimal amount)
{
    caption_.setText(caption);
    amount_.setText("R$ " + moneyText(amount));
}

void AmountPanel::setTone(Tone tone)
{
    paint(*this, tone == Tone::Total ? navy : tone == Tone::Open ? amber : green);
}

Figure::Figure()
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    enlarge(*this, 130, true);
}

SaleFigures::SaleFigures(Workstation& ws, const Customer& customer) : Container{ws}
{
    // The amounts are read once, here; a later change to the customer does not reach these
    // figures.
    goods_.display(customer.nvalmerc);
    discount_.display(customer.nvaldesc);
    freight_.display(customer.nvalfrete);
    total_.display("TOTAL", customer.total());
    arrange(*this, vertical({table({{"Mercadorias", goods_}, {"Desconto", discount_}, {"Frete", freight_}}), total_}));
}

ListGrid::ListGrid(Workstation& ws) : Grid{ws}
{
    tabStop = false;
    setLines(4);
    setAlternatingRowColors(true);
    setSelectionBehavior(SelectRows);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ListGrid::show(Cursor& cursor, std::vector<GridColumn> columns, int stretching)
{
    figures_.clear();
    for (int column = 0; column < std::ssize(columns); ++column) {
        const GridColumn& described = columns[column];
        // Only plain digit pictures with a given width are measured, so a column with "@Z 99" is
        // left out. The picture is cut to the width from the right: "999,999,999.99" with a width
        // of 12 becomes "9,999,999.99" and is measured as "0.000.000,00".
        if (!described.picture.startsWith('9') || described.width <= 0)
            continue;
        // "999,999.99" shows "000.000,00" at most.
        QString widest = described.picture.right(described.width);
        for (QChar& character : widest)
            character = character == '9' ? '0' : character == ',' ? '.' : character == '.' ? ',' : character;
        figures_.emplace_back(column, widest);
    }
    // `columns` is moved away here, so the loop above has to come first; fitFigures() reads the
    // titles from the model and has to come after.
    setCursor(cursor, std::move(columns));
    fitFigures();
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(stretching, QHeaderView::Stretch);
    // On a narrow display a long description takes more lines rather than be cut; a sale's list is short.
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void ListGrid::changeEvent(QEvent* event)
{
    Grid::changeEvent(event);
    // The widths were measured in pixels of the old font, so they are taken again. Before show()
    // `figures_` is empty and nothing happens.
    if (event->type() == QEvent::FontChange)
        fitFigures();
}

void ListGrid::fitFigures()
{
    // A grid's columns allow for capitals, and figures are narrower: what they leave lets a description be read
    // whole.
    const QFontMetrics& metrics = fontMetrics();
    for (const auto& [column, widest] : figures_) {
        const QString title = model()->headerData(column, Qt::Horizontal).toString();
        setColumnWidth(column, std::max(metrics.horizontalAdvance(title), metrics.horizontalAdvance(widest)) +
                                   metrics.horizontalAdvance('0'));
    }
}

bool ListGrid::takeArrow(QKeyCombination key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    // Going down from the last line leaves the cursor after the end, so it is brought back to a
    // real line.
    if (!cursor()->skip(key == Qt::Key_Up ? -1 : 1) && cursor()->atEnd())
        cursor()->goBottom();
    refresh();
    return true;
}

SaleScreen::SaleScreen(Workstation& ws, const QString& title, const QString& name, std::source_location where)
    : frm{ws, title, name, where}
{
    setClosable(false);
    // With text 16 pixels high this is 992 by 528, cut in each direction to 95 percent of the
    // display's available area.
    resize((screenSize * fontMetrics().height()).boundedTo(screen()->availableSize() * 0.95));
    onKey = [this](QKeyCombination pressed) {
        // The comparison includes modifiers, so Ctrl+F2 does not press the button bound to F2.
        const auto bound = std::ranges::find_if(keys_, [&](const auto& entry) { return pressed == entry.first; });
        if (bound == keys_.end())
            return onOtherKey && onOtherKey(pressed);
        bound->second->press();
        return true;
    };
}

tbutton& SaleScreen::action(Qt::Key key, const QString& caption, std::function<void()> onClick)
{
    auto* button = new tbutton{ws, caption, std::move(onClick)};
    // As a child of the screen the button is deleted with it, so the returned reference and the
    // pointer in `keys_` hold as long as the screen does.
    button->setParent(this);
    button->tabStop = false;
    button->isCancel = key == Qt::Key_Escape;
    bindKey(key, *button);
    return *button;
}

void SaleScreen::bindKey(Qt::Key key, tbutton& button)
{
    button.setText("  " + QKeySequence{key}.toString() + "  " + button.text() + "  ");
    button.setMinimumHeight(fontMetrics().height() * 9 / 4);
    keys_.emplace_back(key, &button);
}

QWidget& SaleScreen::heading()
{
    auto* title = new tlabel;
    title->setText(windowTitle());
    enlarge(*title, 170, true);
    auto* desk = new tlabel;
    // All three values go in by one arg() call, so a user name that contains "%3" is not filled in
    // itself.
    desk->setText(QString{"Filial %1   ·   %2   ·   %3"}.arg(ws.branch.mFilUsua, ws.user.sUsuario.trimmed(),
                                                             ws.program.mDataProc.toLongText()));

    auto* band = new QFrame;
    paint(*band, navy);
    band->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    arrange(*band, horizontal({*title, stretch(), *desk}));
    return *band;
}

void SaleScreen::place(const Layout& body, const std::vector<Layout>& actions)
{
    arrange(*this, vertical({heading(), growing(body), separator(), horizontal(actions)}));
    layout()->setSpacing(fontMetrics().height() * 2 / 3);
}

} // namespace korvel
