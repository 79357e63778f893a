#pragma once

// How a sale, an order or a quote is classified: its order type, sales area, payment plan, promotion, quote type,
// availability and the kind of change made to an order.

#include "framework/controls/choices.h"
#include "framework/query/editors.h"
#include "lookups/patterns/name_lookup.h"
#include "lookups/patterns/pick_list.h"

namespace korvel {

/// An order type of `TmpTipPedi` (CodTipoPed, Descricao, ReqCompra). Only the code of the row chosen in the list
/// is accepted; anything else, or nothing, is refused without a message.
class ttipopedido : public Lookup {
public:
    explicit ttipopedido(Workstation& ws);
    ~ttipopedido() override;

    tcombobox cmbTipoPed{ws};
    tlabel lblDescr;

protected:
    bool take(const QString& text) override;
    void forget() override;
    void showReference() override;

private:
    Cursor& types() const;
};

/// A sales area, chosen from `AreaVen`; `oid` holds its number. A user whose company restricts the areas sees only
/// their own, unless the host turns `considerarestricao` off before it makes the lookup.
class tareavendas : public PickList {
public:
    explicit tareavendas(Workstation& ws, bool considerarestricao = true);

    tcombobox cboAreaVendas{ws, tcombobox::Style::List};
};

/// The kind of promotion that `tipopromocao` names: "TIPO_DE_PRODUTO_PROMOCAO", "TIPO_DE_PROMOCAO" or
/// "TIPO_PROMOCAO_POR_PLANO". Another name lists nothing.
class ttipopromocao : public PickList {
public:
    explicit ttipopromocao(Workstation& ws, const QString& tipopromocao);

    tcombobox Tcombobox1{ws, tcombobox::Style::List};
};

/// A quote type, by the start of its name in any case. A refresh with no reference leaves the list as it is.
class ttipoorcamento : public PickList {
public:
    explicit ttipoorcamento(Workstation& ws);

    tcombobox cbotipo{ws, tcombobox::Style::List};

protected:
    void showReference() override;
};

class tdisponibilidade : public PickList {
public:
    explicit tdisponibilidade(Workstation& ws);

    tcombobox tcombodisponibilidade{ws, tcombobox::Style::List};
};

/// The kind of change made to an order. It must be chosen; Delete empties it.
class ttipoalteracaopedido : public PickList {
public:
    explicit ttipoalteracaopedido(Workstation& ws);

    tcombobox cmbTipoAlteracao{ws, tcombobox::Style::List};
};

/// A row of a view of named objects, by its whole name; F3 on the empty box lists them all. An emptied box names
/// none.
class WholeNameLookup : public NameLookup {
protected:
    struct Names {
        QString view;
        QString title;
        QString column;
    };

    WholeNameLookup(Workstation& ws, LookupSettings settings, QString alias, Names names);

    Cursor readByOid(Oid reference) override;
    Cursor readByName(const QString& name) override;
    QString tableOfNames() const override { return names_.view; }
    bool search() override;
    /// Only on the empty box.
    bool isSearchable() const override { return entry().isEmpty(); }

private:
    const QString alias_;
    const Names names_;
};

class tplanodepagamento : public WholeNameLookup {
public:
    explicit tplanodepagamento(Workstation& ws);

    tedittext txtplano{ws};
};

class tpromocao : public WholeNameLookup {
public:
    explicit tpromocao(Workstation& ws);

    tedittext txtpromocao{ws};
};

} // namespace korvel
