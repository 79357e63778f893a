/*
 * Runs one form whose pages hold the lookup fields, without any step here that stores what is
 * chosen. The entry function opens the code tables and resets the shared mTxFinan, then builds the
 * form and runs it. The constructor only adjusts and lays out fields that already exist as
 * members, each built on the same workstation. The form is local to the entry function, so its
 * fields last until the run returns.
 */
#include "standins/lookups/lookup_host.h"

#include "comum/front_store_containers.h"
#include "comum/product_query_form.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/framework.h"
#include "lookups/accounts/account_lookups.h"
#include "lookups/notes/note_boxes.h"
#include "lookups/operations/operation_lookups.h"
#include "lookups/patterns/note_choices.h"
#include "lookups/payment/payment_lookups.h"
#include "lookups/persons/person_lookups.h"
#include "lookups/persons/seller_lookups.h"
#include "lookups/places/place_lookups.h"
#include "lookups/products/product_lookups.h"
#include "lookups/sales/sales_lookups.h"

namespace korvel {
namespace {

/// The work areas that the screens of notes open for their lookups.
void openCodes(Workstation& ws)
{
    // Declared ahead of the loop, so that it stays in force until the last file has been opened.
    const KeepSelection keep{ws.areas};
    for (const char* file : {"tabtran.fat", "tabmetr.cad", "cadacfo.cad", "tabrote.cad", "filiais.cad"})
        abrearq(ws, file);
}

class LookupHost : public tformmov {
public:
    // All the fields are constructed before this body starts, so it can place them on the pages in
    // any order, whatever their order of declaration.
    explicit LookupHost(Workstation& ws) : tformmov{ws, "Buscas de Cadastro", "KorwBuscHost"}
    {
        // Nothing here must be chosen, so that every page can be walked with Tab.
        for (Lookup* lookup : std::initializer_list<Lookup*>{&state, &orderType, &change})
            lookup->obriga = false;
        // The callback keeps a reference to the workstation rather than to the form, and asks for
        // KorCsEst afresh at each call instead of storing one result.
        product.KorCsEst = [&ws] { return KorCsEst(ws); };
        txtTxFinan.setObjectName("txtTxFinan");
        Tbuttonok1.onClick = [this] { release(); };
        // The "\\<" in a caption marks the letter after it as the access key. The eight pages use
        // e, v, p, l, t, d, c and j; a new page needs a letter outside these, or two pages would
        // answer to the same key.
        arrange(pages.addPage("Op\\<eração"), vertical({type, cfop, nature, carrier, transport, stretch()}));
        arrange(pages.addPage("\\<Venda"), vertical({horizontal({supplier, seller}), horizontal({buyer, orderType}),
                                                     horizontal({area, quoteType}), horizontal({availability, change}),
                                                     horizontal({promotionType, promotion}), plan, stretch()}));
        arrange(pages.addPage("\\<Pagamento"), vertical({horizontal({condition, "Taxa:", txtTxFinan, stretch()}),
                                                         frontStoreCondition, document, financeCompany, stretch()}));
        // The state and city of a place, and the state and the city that a screen asks for apart, show on pages of
        // their own: on one page their captions would stand twice.
        arrange(pages.addPage("\\<Locais"), vertical({place, country, stretch()}));
        arrange(pages.addPage("Es\\<tados e cidades"), vertical({state, city, stretch()}));
        arrange(pages.addPage("Pro\\<dutos"),
                vertical({product, productClass, standardText, ipiMessage, order, stretch()}));
        arrange(pages.addPage("\\<Contas"), vertical({accounts, stretch()}));
        arrange(pages.addPage("Frente de lo\\<ja"),
                vertical({customer, carriers, redispatch, routes, freight, branch, stretch()}));
        // The pages must be filled before this last step puts them above the form's buttons.
        arrange(*this, vertical({pages, buttons()}));
    }

private:
    // Members are built in the order of declaration and destroyed in reverse, so the page frame
    // exists before any field and outlasts them all.
    tpageframe pages{ws};
    ttpo type{ws};
    tcfo cfop{ws};
    tnatoper nature{ws};
    tcodtran carrier{ws};
    tcodmetra transport{ws};

    tfornecedor supplier{ws};
    tvendedor seller{ws};
    tcomprad buyer{ws};
    ttipopedido orderType{ws};
    tareavendas area{ws};
    ttipoorcamento quoteType{ws};
    tdisponibilidade availability{ws};
    ttipoalteracaopedido change{ws};
    ttipopromocao promotionType{ws, "TIPO_DE_PROMOCAO"};
    tpromocao promotion{ws};
    tplanodepagamento plan{ws};

    tcondpag condition{ws};
    teditval txtTxFinan{ws, "999.99"};
    tcondpagfl frontStoreCondition{ws};
    ttipodoc document{ws};
    tfinanceira financeCompany{ws};

    tlocalidade place{ws};
    testados state{ws};
    tpais country{ws};
    tcidade city{ws};

    tproduto product{ws, true};
    tclasse productClass{ws};
    ttextopadrao standardText{ws};
    tcodmensagemipi ipiMessage{ws};
    tnumped order{ws};

    tplanosecontas accounts{ws, true};

    cnt_cpf_cnpj_clie customer{ws};
    cnt_lista_transportadoras carriers{ws};
    cnt_lista_transp_redespacho redispatch{ws};
    cnt_lista_roteiros routes{ws};
    cnt_lista_tipo_frete freight{ws};
    cnt_filial branch{ws};
};

} // namespace

void lookupHost(Workstation& ws, const OutsidePrograms::Arguments&)
{
    // The tables are opened before the form exists, so that its fields find them open from their
    // construction on.
    openCodes(ws);
    // NoteChoices belongs to the workstation and outlives this form, so a rate left by an earlier
    // screen would otherwise still be there.
    ws.component<NoteChoices>().mTxFinan = Decimal{0};
    LookupHost host{ws};
    host.run();
}

} // namespace korvel
