/*
 * Puts the situation codes of orders into words, and answers two questions about a stored order.
 * The texts, titles and refusals come from one table that is searched by kind and code, where an
 * empty string means that there is nothing to say. The last two functions read the database
 * instead: one decides from the order and the menu option whether its reservation is to be
 * updated, and the other opens its payments as a work area.
 */
#include "stock/orders/order_status.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "stock/movement/stock_movement.h"

namespace korvel {
namespace {

// Kind and code together identify an entry, since a code alone does not: "6" stands under MANUT,
// CONF and SEPCONF with different texts.
struct Situation {
    const char* kind;
    const char* code;
    const char* text;
    /// As lists and reports name it.
    const char* title = nullptr;
    /// Why an order in it cannot be taken for a step of its assembly.
    const char* refusal = nullptr;
};

// The third column continues the word "Orçamento", hence its small initials. Titles and refusals
// are shown as they stand. An entry without a refusal lets the assembly step go on, so leaving it
// out of a new entry is a decision too.
constexpr Situation situations[]{
    {"VEN", "0", "aguardando liberação", "Aguardando Liberação", "Orçamento aguardando liberação!"},
    {"VEN", "1", "aguardando faturamento", "Aguardando Faturamento"},
    {"VEN", "2", "faturado", "Faturado", "Orçamento faturado!"},
    {"VEN", "3", "cancelado", "Cancelado", "Orçamento cancelado!"},
    {"VEN", "4", "não aprovado", "Não Aprovado", "Orçamento não aprovado!"},
    {"VEN", "5", "pendente", "Pendente", "Orçamento pendente!"},
    {"VEN", "A", "apenas orçando", "Apenas Orçando"},
    {"VEN", "E", "aguardando transferência"},
    {"MANUT", "6", "em uso para manutenção no Orçamento", nullptr, "Orçamento em uso para manutenção!"},
    {"MANUT", "7", "em uso para aprovação no Crediário", nullptr, "Orçamento em avaliação no Crediário!"},
    {"MANUT", "8", "em uso para faturamento no Caixa", nullptr, "Orçamento sendo faturado no Caixa!"},
    {"MANUT", "9", "em uso para conferir itens Hexa", nullptr, "Orçamento conferindo itens hexa!"},
    {"MANUT", "B", "em uso para separação de mercadorias"},
    {"MANUT", "C", "em uso para conferência"},
    {"MANUT", "D", "em uso na Lista de Lotes p/ Montagem"},
    {"MANUT", "H", "em uso pelo Coletor de Dados"},
    {"MANUT", "N", "em uso para ajuste de comissão"},
    {"CONF", "0", "não necessita de conferência", "Não necessita conferência"},
    {"CONF", "1", "aguardando conferência", "Aguardando conferência"},
    {"CONF", "2", "parcialmente conferido", "Parcialmente conferido"},
    {"CONF", "3", "conferido", "Conferido"},
    {"CONF", "4", "dispensado de conferência", "Dispensado de conferência"},
    {"CONF", "5", "com impressão automática"},
    {"CONF", "6", "aguardando separação de lotes"},
    {"SEPCONF", "6", "aguardando separação"},
};

// The comparison is exact. Callers put the kind in capitals but not the code, so "a" does not find
// the entry "A".
const Situation* find(const QString& kind, const QString& code)
{
    for (const Situation& situation : situations)
        if (kind == situation.kind && code == situation.code)
            return &situation;
    return nullptr;
}

QString statusText(const QString& kind, const QString& code)
{
    if (const Situation* situation = find(kind, code))
        return QString{"Orçamento "} + situation->text;
    // SEPCONF has one entry of its own and borrows the rest from CONF. Code "6" gives "Orçamento
    // aguardando separação", while "3" is not found at first and then gives "Orçamento conferido".
    // The second call has the kind CONF, so it goes no deeper.
    return kind == "SEPCONF" ? statusText("CONF", code) : QString{};
}

/// A code as the situation columns hold it: a text, or a number for the checking.
QString codeOf(const Value& code)
{
    return code.type() == Value::Type::Number ? code.number().toString() : code.text().trimmed();
}

} // namespace

// The value's type must suit the kind: a number for kinds that end in CONF, a text for the others.
// The number 3 with "conf" gives "Orçamento conferido", but the text "3" gives an empty string.
QString Descricao_Situacao_Ven_Manut_Conf(const Value& code, const QString& kind)
{
    const QString name = kind.trimmed().toUpper();
    if (name.endsWith("CONF"))
        return code.type() == Value::Type::Number ? statusText(name, code.number().toString()) : QString{};
    return code.type() == Value::Type::Text ? statusText(name, code.text().trimmed()) : QString{};
}

// Takes a number or a text for any kind, unlike the function above, and does not fall back from
// SEPCONF to CONF.
QString situationTitle(const Value& code, const QString& kind)
{
    const Situation* situation = find(kind.trimmed().toUpper(), codeOf(code));
    return situation != nullptr && situation->title != nullptr ? QString{situation->title} : QString{};
}

// Empty both for a situation that allows the step and for an unknown code. VEN "1" gives nothing,
// and VEN "2" gives "Orçamento faturado!".
QString assemblyRefusal(const Value& code, const QString& kind)
{
    const Situation* situation = find(kind.trimmed().toUpper(), codeOf(code));
    return situation != nullptr && situation->refusal != nullptr ? QString{situation->refusal} : QString{};
}

// Changes nothing itself and only answers whether the reservation is to be updated. The parameter
// matters just under menu option "E", and when it is "S" the order is not even read.
bool AtuQtdeReserva(Workstation& ws, const QString& filial, std::int64_t numPed)
{
    const bool isDeleting = ws.menu.opcao == "E";
    if (isDeleting && fObterValorParametro(ws, "CANCELAPEDIDONFCANCELADA", ws.company.m_rEmpresa).toUpper() == "S")
        return false;

    const Cursor order =
        query(ws, ws.nhEmpresa,
              {"select SITVEN, DESTINO, TPO from PEDICLICAD where FILIAL = ? and NUMPED = ?", filial, numPed});
    if (order.isEmpty() || (isDeleting && order.is("SITVEN", "1")))
        return false;
    // Both must hold for a refusal: a deposit as destination and a TPO that begins with 8. Either
    // one alone still gives true.
    return !(isDeposit(order.text("DESTINO")) && order.text("TPO").startsWith('8'));
}

void Verificarequisicao(Workstation& ws, std::int64_t numPed)
{
    const KeepSelection keep{ws.areas};
    // One arg call fills all three %1 with the same prefix, and the question marks stay for the
    // bound values. Rows with the same RFINANCEIRA come together, in the order of their items.
    const QString payments = "select v.ITEM, v.TIPODOC, v.TIPOPAR, p.RFINANCEIRA, p.PROPRIO, p.RTIPODEDOCUMENTO"
                             " from PREVCLICAD v join %1CARENCIAPARCELA c on c.OID = v.RCARENCIAPARCELA"
                             " join %1PARCELAPLANO i on i.OID = c.RPARCELAPLANO"
                             " join %1PLANODEPAGAMENTO p on p.OID = i.RPLANODEPAGAMENTO"
                             " where v.FILIAL = ? and v.NUMPED = ? and v.TIPOPAR <> '1' order by p.RFINANCEIRA, v.ITEM";
    ws.areas.open("Requisicao",
                  query(ws, ws.nhEmpresa, {payments.arg(ws.server.rorozurirovu), ws.branch.mFilUsua, numPed}));
}

} // namespace korvel
