#pragma once

#include "framework/forms/dialogs.h"

class QTreeWidgetItem;

namespace korvel {

/// Picks one entry of a hierarchy, which opens level by level.
///
/// The cursor has `Nivel` (1 at the top), `HierarquiaMascara` (the codes of the levels, joined by "."), `Nome` and
/// `Atualizado`, which the caller sets to 0 and the picker to 1 on each row that it places. Parents come first.
class tformtreeview : public tformmov {
public:
    tformtreeview(Workstation& ws, Cursor& tabelaarvore, const QString& title = {});

    /// Runs the picker. The result is the chosen `HierarquiaMascara`, or empty when the user cancelled.
    QString pick();

    QString itemselecionado;

private:
    class Tree;

    void place(const Row& row, QTreeWidgetItem* parent);
    void select(QTreeWidgetItem& node);

    Cursor& tabelaarvore_;
    Tree* oPlanoContabil_;
};

} // namespace korvel
