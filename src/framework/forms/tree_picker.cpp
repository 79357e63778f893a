#include "framework/forms/tree_picker.h"

#include "datalayer/messages.h"
#include "framework/protocol/handler.h"

#include <QTreeWidget>

namespace korvel {
namespace {

constexpr int codeRole = Qt::UserRole;
constexpr int levelRole = Qt::UserRole + 1;

} // namespace

/// Its value is the code of the current node.
class tformtreeview::Tree : public QTreeWidget, public Field {
public:
    Tree(Workstation& ws, QWidget* parent) : QTreeWidget{parent}, Field{ws}
    {
        setHeaderHidden(true);
        setFocusPolicy(Qt::TabFocus);
        setExpandsOnDoubleClick(false);
    }

    Value value() const override { return currentItem() ? currentItem()->data(0, codeRole).toString() : QString{}; }
    QSize sizeHint() const override { return {50 * fontMetrics().horizontalAdvance('0'), 20 * fontMetrics().height()}; }

private:
    void display(const Value&) override {}
    bool wantsKey(QKeyCombination key) const override { return key == Qt::Key_Up || key == Qt::Key_Down; }
    // Qt would make the first node current, as if it had been clicked, whenever the window is activated.
    void focusInEvent(QFocusEvent* event) override { QAbstractScrollArea::focusInEvent(event); }
};

tformtreeview::tformtreeview(Workstation& ws, Cursor& tabelaarvore, const QString& title)
    : tformmov{ws, title.isEmpty() ? "TreeView" : title, "tformtreeview"}, tabelaarvore_{tabelaarvore},
      oPlanoContabil_{new Tree{ws, this}}
{
    Tbuttonok1.onClick = [this] { release(); };
    arrange(*this, vertical({*oPlanoContabil_, buttons()}));

    connect(oPlanoContabil_, &QTreeWidget::currentItemChanged, this, [this, &ws](QTreeWidgetItem* node) {
        if (node)
            guarded(ws, [&] { select(*node); });
    });
    // Walking with the arrows leaves a node closed until Right opens it.
    connect(oPlanoContabil_, &QTreeWidget::itemPressed, this, [](QTreeWidgetItem* node) { node->setExpanded(true); });

    for (const Row& row : tabelaarvore_)
        if (row.integer("Nivel") == 1)
            place(row, oPlanoContabil_->invisibleRootItem());
    if (tabelaarvore_.goTop())
        itemselecionado = tabelaarvore_.trimmed("HierarquiaMascara");
}

QString tformtreeview::pick()
{
    if (tabelaarvore_.isEmpty())
        aviso(ws, "Não existem dados para pesquisar!");
    run();
    if (wasCancelled())
        itemselecionado.clear();
    return itemselecionado;
}

void tformtreeview::place(const Row& row, QTreeWidgetItem* parent)
{
    QIcon folder = style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16);
    folder.addPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16), QIcon::Selected);

    auto* node = new QTreeWidgetItem{parent, QStringList{row.trimmed("Nome")}};
    node->setIcon(0, folder);
    node->setData(0, codeRole, row.trimmed("HierarquiaMascara"));
    node->setData(0, levelRole, row.number("Nivel").toInt());
    tabelaarvore_.setAt(row.rowNumber(), "Atualizado", 1);
}

void tformtreeview::select(QTreeWidgetItem& node)
{
    itemselecionado = node.data(0, codeRole).toString();
    const int level = node.data(0, levelRole).toInt() + 1;
    for (const Row& row : tabelaarvore_)
        if (row.integer("Nivel") == level && row.integer("Atualizado") == 0 &&
            row.trimmed("HierarquiaMascara").section('.', 0, -2) == itemselecionado)
            place(row, &node);
}

} // namespace korvel
