#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// A column of `Procura`: `{"CODPRO", "\\<Código", true}`.
struct SearchColumn {
    /// The field. A compound key lists two or three with commas: the grid shows the first, and each has a key box.
    QString procampos;
    QString protitulos;
    /// Searchable by key: the k-th such column goes with the cursor's k-th index tag.
    bool proisindex = false;
    QString propicture;
};
using SearchColumns = std::vector<SearchColumn>;

enum class SearchOrigin {
    Anywhere,
    /// The Find button of a pass-through register, which adds the columns of the form's last search.
    FindButton,
};

/// The common pick list. True leaves the cursor on the chosen row. False means that the user cancelled, and the cursor
/// is back where it was, or that there was no row to show, which the user is told. The cursor keeps the order of the
/// key chosen last. No keys are offered while `ws.menu.lCadastroSPT` is set.
bool Procura(Workstation& ws, Cursor& cursor, const QString& title, SearchColumns columns,
             SearchOrigin origin = SearchOrigin::Anywhere);

/// The number of the column that carries the k-th key, both from 1; 1 when there are fewer keys.
int getindice(const SearchColumns& columns, int key);

} // namespace korvel
