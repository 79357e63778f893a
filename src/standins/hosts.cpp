#include "standins/hosts.h"

#include "shell/program/outside_programs.h"
#include "standins/allocation/allocation_host.h"
#include "standins/assets/asset_selection.h"
#include "standins/exit_summary.h"
#include "standins/lookups/lookup_host.h"
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "standins/orders/order_items.h"
#include "standins/register/product_register.h"

namespace korvel {

void addHosts(Workstation& ws)
{
    using Host = void (*)(Workstation&, const OutsidePrograms::Arguments&);
    // The name a toolbar or a procedure runs, and the stand-in screen that answers to it.
    // clang-format off
    static const std::vector<std::pair<QString, Host>> hosts{
        {"korvelii\\KorwRGer", allocationHost},
        {"korvelii\\KorwEntr", KorwEntr},
        {"korvelii\\KorwSaid", KorwSaid},
        {"AtivoFixo\\AtFWSelPatrim", assetSelection},
        {"korvelii\\KorwBusc", lookupHost},
        {"Fatura\\FatwReSa", resumoDeSaidas},
        {"cadastro\\cadwprod", cadwprod},
        {"Pedido\\PedwItem", orderItems},
    };
    // clang-format on

    OutsidePrograms& programs = ws.component<OutsidePrograms>();
    // The function pointer is copied into the handler, which so does not depend on the loop, but
    // the workstation is held by reference and must outlive the registered programs.
    for (const auto& [name, host] : hosts)
        programs.add(name, [&ws, host](const OutsidePrograms::Arguments& arguments) { host(ws, arguments); });
}

const std::vector<MenuHost>& menuHosts()
{
    // Built once, on the first call, so the reference returned stays valid for later callers.
    static const std::vector<MenuHost> hosts{
        {"Rateio Gerencial da Nota", "korvelii\\KorwRGer"},
        {"Buscas de Cadastro", "korvelii\\KorwBusc"},
        {"Resumo de Saídas", "Fatura\\FatwReSa"},
        {"Itens de Pedido", "Pedido\\PedwItem"},
    };
    return hosts;
}

} // namespace korvel
