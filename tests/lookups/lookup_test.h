#pragma once

#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// A store, a host form for lookups, and its user.
class LookupTest : public StoreTest {
protected:
    LookupTest()
    {
        form.Tbuttonok1.onClick = [this] { form.release(); };
    }

    /// Runs the form with the lookup, a box "Outro:" and the buttons.
    void run(const Layout& lookup)
    {
        arrange(form, vertical({lookup, horizontal({"Outro:", other}), form.buttons()}));
        form.run();
    }

    /// Empties the field that has the focus.
    FormDriver& erase() { return user.press(Qt::CTRL | Qt::Key_A).press(Qt::Key_Delete); }

    /// One column of the grid in front, joined by "|".
    FormDriver& expectColumn(int column, const QString& cells)
    {
        return user.check([this, column, cells] {
            QStringList shown;
            for (int line = 0; line < user.grid().lineCount(); ++line)
                shown << user.grid().cellText(line, column);
            EXPECT_EQ(shown.join('|'), cells);
        });
    }

    static QString textsOf(const tcombobox& combo)
    {
        QStringList texts;
        for (const Choice& choice : combo.choices())
            texts << choice.text;
        return texts.join('|');
    }

    void rename(Oid item, const QString& name) { store.run({"update ITEM set NOME = ? where OID = ?", name, item}); }

    FormDriver user;
    tformmov form{ws, "Nota"};
    tedittext other{ws};
};

} // namespace korvel::test
