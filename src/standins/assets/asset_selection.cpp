/*
 * Lets the user tick assets in a grid and hands the ticked ones on in a shared cursor. The
 * constructor reads the assets, of one branch or of all, into a cursor of its own with a tick
 * column, and the OK button copies the ticked rows to `ResPatrimFilt`. The entry function closes
 * that cursor before the form opens, so its presence afterwards tells OK from Cancel.
 */
#include "standins/assets/asset_selection.h"

#include "datalayer/sql/sql.h"
#include "framework/framework.h"

namespace korvel {
namespace {

class AssetSelection : public tformmov {
public:
    AssetSelection(Workstation& ws, const QString& branch) : tformmov{ws, "Seleção de Patrimônios", "AtFWSelPatrim"}
    {
        Statement search{"select FILIAL, CODPATRI, DESCR from CADITEMATF"};
        // A blank branch adds no condition, so every branch is listed.
        if (!branch.trimmed().isEmpty())
            search += {" where FILIAL = ?", branch.trimmed()};
        search += " order by FILIAL, CODPATRI";
        const Cursor assets = query(ws, ws.nhEmpresa, search);
        // A separate cursor, since the query's result has no column for the ticks; each asset
        // starts unticked.
        assets_ = Cursor{{Column::logical("Marcado"), Column::text("Filial", 2), Column::text("CodPatri", 10),
                          Column::text("Descr", 60)}};
        for (const Row& asset : assets)
            assets_.append({{"Marcado", false},
                            {"Filial", asset.text("FILIAL")},
                            {"CodPatri", asset.text("CODPATRI")},
                            {"Descr", asset.trimmed("DESCR")}});
        assets_.goTop();
        grdPatrimonios_.setCursor(assets_, {{.field = "Marcado", .title = "", .editable = true},
                                            {.field = "Filial", .title = "Filial"},
                                            {.field = "CodPatri", .title = "Patrimônio"},
                                            {.field = "Descr", .title = "Descrição", .width = 40}});
        Tbuttonok1.onClick = [this] {
            // OK without a tick still opens the cursor, only empty, which differs from having none
            // after Cancel.
            Cursor chosen{{Column::text("Filial", 2), Column::text("CodPatri", 10)}};
            for (const Row& asset : assets_)
                if (asset.flag("Marcado"))
                    chosen.appendFrom(asset);
            this->ws.areas.open("ResPatrimFilt", chosen);
            release();
        };
        arrange(*this, vertical({"Marque os patrimônios com a barra de espaço:", growing(grdPatrimonios_), buttons()}));
    }

private:
    Cursor assets_;
    Grid grdPatrimonios_{ws};
};

} // namespace

void assetSelection(Workstation& ws, const OutsidePrograms::Arguments& arguments)
{
    ws.areas.close("ResPatrimFilt");
    // The branch is the second argument; with fewer than two the list covers all branches.
    AssetSelection form{ws, arguments.size() > 1 ? arguments[1].text() : QString{}};
    form.run();
}

} // namespace korvel
