#include "search/validators/field_checks.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

bool refuse(FilterCheck& check, const QString& message)
{
    aviso(check.ws, message);
    return false;
}

bool vdtven(FilterCheck& check, CheckArguments arguments)
{
    return !argument(arguments, 0).date().isEmpty() || refuse(check, "Data em branco inválida!");
}

bool vfildup(FilterCheck& check, CheckArguments arguments)
{
    return !isBlank(argument(arguments, 0).text()) || refuse(check, "Duplicata Invalida");
}

bool vdata(FilterCheck& check, CheckArguments arguments)
{
    return !argument(arguments, 0).date().isEmpty() || check.lastKeyWas(Qt::Key_Up) ||
           refuse(check, "Data da última remarcação obrigatoriamente deve ser preenchida!");
}

bool vdataproc(FilterCheck&, CheckArguments)
{
    return true;
}

bool vdtpreven(FilterCheck& check, CheckArguments arguments)
{
    return argument(arguments, 0).date() >= argument(arguments, 1).date() ||
           refuse(check, "Data entrega do pedido deve ser maior que data do pedido!");
}

bool vmes(FilterCheck& check, CheckArguments arguments)
{
    const QString typed = argument(arguments, 0).text().trimmed();
    if (typed.isEmpty())
        return false;
    bool isNumber = false;
    const int month = typed.toInt(&isNumber);
    if (!isNumber || month < 1 || month > 12) {
        check.filter.variables["mmes"] = blanks(2);
        return refuse(check, "Mês Invalido!");
    }
    check.filter.variables["mmes"] = StrZero(Decimal{month}, 2);
    return true;
}

bool vdiscr(FilterCheck& check, CheckArguments arguments)
{
    const QString answer = argument(arguments, 0).text().trimmed();
    if (answer != "S" && answer != "N")
        return refuse(check, "Discriminação inválida!");
    const int row = argument(arguments, 1).number().toInt();
    if (answer == "S" && !check.filter.rows.empty() && !check.valueOf(1).isEmpty() && row >= 1 &&
        row <= std::ssize(check.filter.rows)) {
        check.valueOf(row) = QString{"N"};
        aviso(check.ws, "Não pode ser discriminado só para uma Filial.\rFoi assumido discriminado = N !");
    }
    return true;
}

bool verListaPreco(FilterCheck& check, CheckArguments arguments)
{
    Workstation& ws = check.ws;
    const Value number = argument(arguments, 0);
    const int row = number.type() == Value::Type::Number ? number.number().toInt() : 0;
    if (row < 1 || row > std::ssize(check.filter.rows)) {
        programmerBox(ws, "Parâmetro Obrigatório - Índice da opção do filtro (Campo Numérico).",
                      MessageBox::Icon::Information);
        return false;
    }
    if (check.lastKeyWas(Qt::Key_F3) || check.valueOf(row).isEmpty())
        return true;

    const QString code = StrZero(Decimal{leadingInteger(check.valueOf(row).text().trimmed())}, 2);
    check.valueOf(row) = code;
    const auto hasCode = [&code](const Record& list) { return list.trimmed("CODIGO") == code; };
    for (const QString open : {"ListaPrEst", "ListaPr"})
        if (Cursor* lists = ws.areas.find(open))
            return lists->locate(hasCode) || refuse(check, "Código de Lista de Preço não encontrado.");
    return !query(ws, ws.nh, {"select CODIGO from LISTAPREST where CODIGO = ?", code}).isEmpty() ||
           refuse(check, "Código de Lista de Preço não encontrado.");
}

bool vcodint(FilterCheck& check, CheckArguments arguments)
{
    const QString code = argument(arguments, 0).text();
    const bool isObligatory = argument(arguments, 3).flag();
    const bool looksUp = !argument(arguments, 4).isEmpty();
    if (isBlank(code))
        return !isObligatory || refuse(check, "Código Inválido!");
    if (!looksUp)
        return true;

    const Cursor product =
        query(check.ws, check.ws.nhEmpresa, {"select CODPRO, DV from PRODUTOCAD where CODPRO = ?", code.trimmed()});
    check.filter.variables["mcodpro"] = product.isEmpty() ? QString{} : product.current().text("CODPRO");
    check.filter.variables["mdv"] = product.isEmpty() ? QString{} : product.current().text("DV");
    return !product.isEmpty() || refuse(check, "Produto não cadastrado!");
}

/// Whether the value, as typed, is one of the letters of the set.
bool occursIn(CheckArguments arguments, const QString& set)
{
    return set.contains(argument(arguments, 0).text());
}

bool VSimNao(FilterCheck&, CheckArguments arguments)
{
    return occursIn(arguments, "SN");
}

bool vmodregsai(FilterCheck&, CheckArguments arguments)
{
    return occursIn(arguments, "12345");
}

const std::vector<FilterValidatorRow> rows{
    {"VSimNao", VSimNao}, {"vmodregsai", vmodregsai},       {"vdtven", vdtven},       {"vfildup", vfildup},
    {"vdata", vdata},     {"vdataproc", vdataproc},         {"vdtpreven", vdtpreven}, {"vmes", vmes},
    {"vdiscr", vdiscr},   {"verListaPreco", verListaPreco}, {"vcodint", vcodint},
};

} // namespace

std::span<const FilterValidatorRow> fieldChecks()
{
    return rows;
}

} // namespace korvel
