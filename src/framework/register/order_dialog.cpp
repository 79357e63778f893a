#include "framework/register/order_dialog.h"

#include "framework/forms/dialogs.h"
#include "framework/register/form_walks.h"

namespace korvel {
namespace {

/// Shows the entries with one of them selected, so that the keyboard always has something to move.
void fill(ListBox& list, Choices entries, int selected)
{
    list.setChoices(std::move(entries));
    list.setCurrentRow(std::min(selected, list.count() - 1), QItemSelectionModel::ClearAndSelect);
}

/// -1 for none.
int selectedIn(const ListBox& list)
{
    return list.value().isNull() ? -1 : list.currentRow();
}

class OrderDialog : public tformmov {
public:
    OrderDialog(Workstation& ws, const QStringList& labels);

    QStringList chosenLabels() const;

private:
    void transfer(ListBox& from, ListBox& to);
    void shift(int places);

    ListBox lstOrd1{ws};
    ListBox lstOrd2{ws};
    ttbbutton cmdRight{ws};
    ttbbutton cmdLeft{ws};
    ttbbutton cmdUp{ws};
    ttbbutton cmdDown{ws};
};

OrderDialog::OrderDialog(Workstation& ws, const QStringList& labels) : tformmov{ws, "Recuperação dos Dados", "frmOrder"}
{
    Choices offered;
    for (const QString& label : labels)
        offered.push_back({label, offered.size()});
    fill(lstOrd1, std::move(offered), 0);

    const auto setUp = [this](tbutton& button, const char* name, QStyle::StandardPixmap arrow, auto action) {
        button.setObjectName(name);
        button.setPicture(arrow);
        button.setEnabled(&button == &cmdRight);
        button.onClick = action;
    };
    setUp(cmdRight, "cmdRight", QStyle::SP_ArrowRight, [this] { transfer(lstOrd1, lstOrd2); });
    setUp(cmdLeft, "cmdLeft", QStyle::SP_ArrowLeft, [this] { transfer(lstOrd2, lstOrd1); });
    setUp(cmdUp, "cmdUp", QStyle::SP_ArrowUp, [this] { shift(-1); });
    setUp(cmdDown, "cmdDown", QStyle::SP_ArrowDown, [this] { shift(1); });
    lstOrd1.onDoubleClick = cmdRight.onClick;
    lstOrd2.onDoubleClick = cmdLeft.onClick;
    Tbuttonok1.onClick = [this] { release(); };

    arrange(*this, vertical({horizontal({vertical({"Lista de ordenamentos", lstOrd1}),
                                         vertical({stretch(), cmdRight, cmdLeft, stretch()}),
                                         vertical({"Ordem desejada", lstOrd2}),
                                         vertical({stretch(), cmdUp, cmdDown, stretch()})}),
                             buttons()}));
}

QStringList OrderDialog::chosenLabels() const
{
    QStringList labels;
    for (const Choice& entry : lstOrd2.choices())
        labels << entry.text;
    return labels;
}

void OrderDialog::transfer(ListBox& from, ListBox& to)
{
    const int selected = selectedIn(from);
    if (selected < 0)
        return;

    Choices remaining = from.choices();
    Choices grown = to.choices();
    grown.push_back(remaining[selected]);
    remaining.erase(remaining.begin() + selected);
    fill(from, std::move(remaining), selected);
    fill(to, std::move(grown), to.count());

    cmdRight.setEnabled(lstOrd1.count() > 0);
    cmdLeft.setEnabled(lstOrd2.count() > 0);
    cmdUp.setEnabled(lstOrd2.count() > 1);
    cmdDown.setEnabled(lstOrd2.count() > 1);
}

void OrderDialog::shift(int places)
{
    const int selected = selectedIn(lstOrd2);
    const int target = selected + places;
    if (selected < 0 || target < 0 || target >= lstOrd2.count())
        return;

    Choices order = lstOrd2.choices();
    std::swap(order[selected], order[target]);
    fill(lstOrd2, std::move(order), target);
}

} // namespace

QString frmOrder(tform& oFormCad)
{
    std::vector<QueryProperties*> offered;
    QStringList labels;
    for (Field* field : nearInputsOf(oFormCad)) {
        QueryProperties* control = queryPropertiesOf(*field);
        if (control && control->sqlaceitaordem && field->isShown()) {
            offered.push_back(control);
            labels << control->sqllabelordem;
        }
    }

    OrderDialog dialog{oFormCad.ws, labels};
    dialog.run();
    if (dialog.wasCancelled())
        return {};

    QStringList columns;
    for (const QString& label : dialog.chosenLabels()) {
        QueryProperties& control = *offered[labels.indexOf(label)];
        control.SQLFiltrouCol = true;
        columns << searchColumnOf(control);
    }
    // Two controls with one label stand for one column, which the server will not sort by twice.
    columns.removeDuplicates();
    return columns.join(',');
}

} // namespace korvel
