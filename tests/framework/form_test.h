#pragma once

#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// A workstation without a store, and its user.
class FormTest : public testing::Test {
protected:
    FormTest()
    {
        form.Tbuttonok1.onClick = [this] { form.release(); };
    }

    /// Runs `form` with that content above its buttons.
    void run(const Layout& content)
    {
        arrange(form, vertical({content, form.buttons()}));
        form.run();
    }

    /// Four products, in the order neither of their codes nor of their names.
    static Cursor makeProducts()
    {
        Cursor rows{{Column::text("CODPRO", 6), Column::text("DESCR", 30), Column::text("FILIAL", 3),
                     Column::date("ENTRADA"), Column::number("PRECO", 10, 2), Column::logical("MARCA")}};
        const auto add = [&rows](const char* code, const char* name, const char* branch, Date day, Decimal price) {
            rows.append({{"CODPRO", code}, {"DESCR", name}, {"FILIAL", branch}, {"ENTRADA", day}, {"PRECO", price}});
        };
        add("000150", "Tinta acrílica", "002", {2005, 2, 1}, 1234.5_d);
        add("000015", "Cimento", "001", {2024, 6, 30}, 32.9_d);
        add("000007", "Torneira", "002", {1940, 2, 1}, 59);
        add("000090", "Areia", "001", {2005, 2, 1}, 4.25_d);
        rows.goTop();
        return rows;
    }

    FormDriver user;
    ScriptedPrompts prompts;
    const std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    Workstation ws{".", prompts, clock};
    Cursor products = makeProducts();
    tformmov form{ws};
};

} // namespace korvel::test
