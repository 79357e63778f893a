/*
 * Runs the dialog that finds a supplier and leaves the cursor `Fornece` on the one chosen. Typing
 * in one box disables the other three, so `statement` can take the first filled box as the whole
 * filter. `search` opens the rows and then goes one of three ways: a code is accepted at once, an
 * unknown document may lead to the offer to classify a customer as supplier, and the rest goes to
 * the `Procura` list.
 */
#include "lookups/persons/supplier_search.h"

#include "credit/objects.h"
#include "credit/persons/getters.h"
#include "datalayer/messages.h"
#include "datalayer/sql/named_cursors.h"
#include "framework/framework.h"
#include "lookups/persons/document_box.h"
#include "lookups/persons/person_queries.h"

namespace korvel {
namespace {

void offerToClassify(Workstation& ws, const QString& document)
{
    // Looks for the whole document, while the supplier search before it went by its start. A
    // partial entry therefore ends in the message that it is not registered.
    const Cursor customers = query(ws, ws.nhHv, customersWithDocument(document));
    // Kept apart from the empty result, so that a failed query is not reported as an unregistered
    // document.
    if (customers.failed())
        return;
    if (customers.isEmpty())
        return aviso(ws, "Valor Informado não Cadastrado!!");

    const MessageBox question{"O nome informado NÂO está cadastrado como fornecedor, apenas como cliente. \n"
                              "Deseja classificar o cliente como fornecedor?",
                              "Confirmação de Cadastro", MessageBox::Icon::Question, MessageBox::Buttons::YesNo,
                              Answer::No};
    // One row's RITEM is used, even when several customers share the document.
    if (ws.prompts.ask(question) == Answer::Yes)
        classify(ws, customers.integer("RITEM"), oid::roleSupplier);
}

class SupplierSearchForm : public tformmov {
public:
    SupplierSearchForm(Workstation& ws, bool glClassificaClie);

private:
    Statement statement() const;
    void search();

    const bool glClassificaClie_;
    tedittext txtCodFor_{ws};
    tedittext txtNome_{ws};
    DocumentBox txtCgc_{ws};
    tedittext txtInscrEstadual_{ws};
    const std::array<tedittext*, 4> boxes_{&txtCodFor_, &txtNome_, &txtCgc_, &txtInscrEstadual_};
};

SupplierSearchForm::SupplierSearchForm(Workstation& ws, bool glClassificaClie)
    : tformmov{ws, "Consulta Fornecedor", "brwForne"}, glClassificaClie_{glClassificaClie}
{
    txtCodFor_.setLength(6);
    txtNome_.setLength(30);
    txtInscrEstadual_.setLength(17);
    // Works on each change, before the box is left: the first character in the code box disables
    // the other three, and deleting it enables them again. `box` is captured by value because each
    // handler must keep its own.
    for (tedittext* box : boxes_)
        box->onChange = [this, box] {
            for (tedittext* other : boxes_)
                other->setEnabled(other == box || box->isEmpty());
        };
    Tbuttonok1.onClick = [this] { search(); };

    arrange(*this, vertical({table({{"Código:", txtCodFor_},
                                    {"Nome:", txtNome_},
                                    {"CNPJ/CPF:", txtCgc_},
                                    {"Insc.Estadual:", txtInscrEstadual_}}),
                             buttons()}));
}

Statement SupplierSearchForm::statement() const
{
    if (!txtNome_.isEmpty())
        return suppliersByName(ws, txtNome_.trimmed());
    if (!txtCgc_.isEmpty())
        return suppliersByDocument(ws, txtCgc_.trimmed());
    if (!txtCodFor_.isEmpty())
        return suppliersByCode(txtCodFor_.value().text());
    // Reached when the other three are empty. `search` has already refused four empty boxes, so
    // this one holds text.
    return suppliersByStateRegistration(txtInscrEstadual_.trimmed());
}

void SupplierSearchForm::search()
{
    if (std::ranges::all_of(boxes_, &tedittext::isEmpty)) {
        aviso(ws, "Pesquisa não pode ser realizada c/filtro vazio!");
        return txtCodFor_.focus();
    }
    // Only a failure stops here. Zero rows go on, because an empty result is answered differently
    // for a code and for a document.
    if (DoSql(ws, statement(), "Fornece", ws.nhHv) < 0)
        return;

    Cursor& found = ws.areas["Fornece"];
    // A code is matched whole, so there is no list to choose from and the form closes on the row
    // found.
    if (!txtCodFor_.isEmpty())
        return found.isEmpty() ? aviso(ws, "Não há registros para pesquisar") : release();
    // The form stays open after the offer. Once the customer is classified, the user has to search
    // again to pick the new supplier.
    if (!txtCgc_.isEmpty() && found.isEmpty() && glClassificaClie_)
        return offerToClassify(ws, txtCgc_.trimmed());

    const SearchColumns columns{
        {"Nome", "\\<Nome"}, {"CGC", "C\\<PF/CGC"}, {"CodFor", "Có\\<digo"}, {"InscrEstadual", "\\<Inscr.Estadual"}};
    if (Procura(ws, found, "Procura Fornecedor", columns))
        release();
}

} // namespace

bool brwForne(Workstation& ws, bool glClassificaClie)
{
    SupplierSearchForm form{ws, glClassificaClie};
    form.run();
    return !form.wasCancelled();
}

} // namespace korvel
