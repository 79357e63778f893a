/*
 * Runs the dialog that finds a customer and leaves the cursor `Cliente` on the row picked.
 * Validating a box disables the boxes of the other modes, so that one kind of filter is in use at
 * a time. OK turns the boxes into a `CustomerFilter`, opens the rows of `findCustomers` as
 * `Cliente` and shows them in `Procura`; only a pick there releases the form. The company's
 * switches are read once and decide alike which boxes are shown, which columns are selected and
 * which are listed.
 */
#include "lookups/persons/customer_search.h"

#include "credit/persons/getters.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/named_cursors.h"
#include "framework/framework.h"
#include "lookups/persons/document_box.h"
#include "lookups/persons/person_queries.h"

namespace korvel {
namespace {

/// The kind of filter in use. The name, the city and the state go together.
enum class Mode { None, Code, NameAndPlace, Document, Alias };

CustomerColumns columnsOfCompany(Workstation& ws)
{
    // Only "S", in either case, switches a column on; an empty parameter leaves it off.
    const auto isOn = [&ws](const char* name) {
        return fObterValorParametro(ws, name, ws.company.m_rEmpresa).toUpper() == "S";
    };
    return {isOn("VISUALIZA_APELIDO_CONTATO_CREDIARIO"), isOn("VISUALIZA_CIDADE_ESTADO_PROCURA_CLIENTE")};
}

class CustomerSearchForm : public tformmov {
public:
    CustomerSearchForm(Workstation& ws, CustomerKind kind);

private:
    void setUpBox(tedittext& box, Mode mode);
    void arrangeControls();
    void AtivarDesativarControles(Mode mode);
    SearchColumns listedColumns() const;
    void search();

    const CustomerKind kind_;
    const CustomerColumns columns_ = columnsOfCompany(ws);
    // Must stay below `columns_`, since members are initialised in the order of their declaration.
    // With the place columns off it is empty, so the hidden state box adds no condition.
    const QString estadoFilial_ = columns_.lMostrarCidadeEstado ? fObterEstado(ws, ws.branch.m_rFilialDefault) : "";

    // Points at the boxes below, so the form must not be copied. `txtEstado_` is left out and
    // follows `txtCidade_` instead.
    std::vector<std::pair<tedittext*, Mode>> boxes_;
    tedittext txtCodClie_{ws};
    tedittext txtNome_{ws};
    DocumentBox txtCgc_{ws};
    tedittext txtApelido_{ws};
    tedittext txtCidade_{ws};
    tedittext txtEstado_{ws, "!!"};
    tcheckbox TchkAvancado_{ws, "Pesquisa Avançada"};
};

CustomerSearchForm::CustomerSearchForm(Workstation& ws, CustomerKind kind)
    : tformmov{ws, kind == CustomerKind::Reseller ? "Consulta Revenda" : "Consulta Cliente", "brwClien"}, kind_{kind}
{
    txtCodClie_.setLength(6);
    txtNome_.setLength(30);
    txtApelido_.setLength(30);
    txtCidade_.setLength(50);
    txtCidade_.setColumns(30);
    txtEstado_.setColumns(3);
    txtEstado_.setValue(estadoFilial_);
    TchkAvancado_.setValue(true);
    TchkAvancado_.setEnabled(false);

    setUpBox(txtCodClie_, Mode::Code);
    setUpBox(txtNome_, Mode::NameAndPlace);
    setUpBox(txtCgc_, Mode::Document);
    setUpBox(txtApelido_, Mode::Alias);
    setUpBox(txtCidade_, Mode::NameAndPlace);
    Tbuttonok1.onClick = [this] { search(); };
    arrangeControls();
}

void CustomerSearchForm::setUpBox(tedittext& box, Mode mode)
{
    boxes_.emplace_back(&box, mode);
    box.onValid = [this, mode] {
        // Every box of the mode counts, not just the one validated: with a city typed, emptying
        // the name keeps the mode `NameAndPlace`, and only emptying both goes back to `None`.
        const bool isInUse = std::ranges::any_of(
            boxes_, [mode](const auto& each) { return each.second == mode && !each.first->isEmpty(); });
        AtivarDesativarControles(isInUse ? mode : Mode::None);
        return Verdict::Accept;
    };
}

void CustomerSearchForm::arrangeControls()
{
    std::vector<std::vector<Layout>> rows{{"Código:", txtCodClie_}, {"Nome:", txtNome_}, {"CNPJ/CPF:", txtCgc_}};
    if (columns_.MostrarApelido)
        rows.push_back({"Apelido:", txtApelido_});
    if (columns_.lMostrarCidadeEstado)
        rows.push_back({"Cidade:", horizontal({txtCidade_, "Estado:", txtEstado_})});
    arrange(*this, vertical({table(rows), TchkAvancado_, buttons()}));
}

void CustomerSearchForm::AtivarDesativarControles(Mode mode)
{
    for (const auto& [box, own] : boxes_)
        box->setEnabled(mode == Mode::None || mode == own);

    // A state left in a disabled box would still reach the filter: a code typed while the branch's
    // state stands there would miss a customer of another state. It is therefore emptied, and
    // comes back once no mode is in use. A state typed by the user is not overwritten.
    txtEstado_.setEnabled(txtCidade_.isEnabled());
    if (!txtEstado_.isEnabled())
        txtEstado_.setValue("");
    else if (mode == Mode::None && txtEstado_.isEmpty())
        txtEstado_.setValue(estadoFilial_);
}

SearchColumns CustomerSearchForm::listedColumns() const
{
    SearchColumns listed{{"Nome", "\\<Nome"}};
    if (columns_.lMostrarCidadeEstado)
        listed.insert(listed.end(), {{"Cidade", "Cidade"}, {"Sigla", "Estado"}});
    listed.insert(
        listed.end(),
        {{"CGC", "C\\<PF/CNPJ"}, {"CodClie", "Có\\<digo"}, {"Endereco", "Endereço"}, {"Telefone", "Telefone"}});
    if (columns_.MostrarApelido)
        listed.push_back({"Apelido", "Apelido"});
    return listed;
}

void CustomerSearchForm::search()
{
    // Trimmed, so a box of blanks counts as empty. `resellersOnly` does not count in `isEmpty`, so
    // a reseller search needs a filter too.
    const CustomerFilter filter{.code = txtCodClie_.trimmed(),
                                .name = txtNome_.trimmed(),
                                .document = txtCgc_.trimmed(),
                                .alias = txtApelido_.trimmed(),
                                .city = txtCidade_.trimmed(),
                                .state = txtEstado_.trimmed(),
                                .resellersOnly = kind_ == CustomerKind::Reseller};
    if (filter.isEmpty())
        return aviso(ws, "Pesquisa não pode ser realizada com filtro vazio.");

    // No rows, a failed query or a cancelled list all leave the form open with its boxes filled,
    // ready for another try.
    if (DoSql(ws, findCustomers(ws, filter, columns_), "Cliente", ws.nhHv) > 0 &&
        Procura(ws, ws.areas["Cliente"], "Procura Cliente", listedColumns()))
        release();
}

} // namespace

bool brwClien(Workstation& ws, CustomerKind kind)
{
    CustomerSearchForm form{ws, kind};
    form.run();
    return !form.wasCancelled();
}

} // namespace korvel
