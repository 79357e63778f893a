#include "search/validators/field_checks.h"

#include "datalayer/format/check_digits.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/named_cursors.h"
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

    const QString code = StrZero(leadingWholeNumber(check.valueOf(row).text().trimmed()), 2);
    check.valueOf(row) = code;
    const auto hasCode = [&code](const Record& list) { return list.trimmed("CODIGO") == code; };
    for (const QString open : {"ListaPrEst", "ListaPr"})
        if (Cursor* lists = ws.areas.find(open))
            return lists->locate(hasCode) || refuse(check, "Código de Lista de Preço não encontrado.");
    return !query(ws, ws.nh, {"select CODIGO from LISTAPREST where CODIGO = ?", code}).isEmpty() ||
           refuse(check, "Código de Lista de Preço não encontrado.");
}

/// A product code: arguments the code, a row and column pair, whether it is obligatory, and whether to look it up (not
/// zero). The screen reads `mcodpro` and `mdv` of the product: of the row found, which is left in `produto`, or,
/// without a look-up, of the row that its own cursor stands on.
bool vcodint(FilterCheck& check, CheckArguments arguments)
{
    Workstation& ws = check.ws;
    const QString code = argument(arguments, 0).text();
    const bool isObligatory = argument(arguments, 3).flag();
    const bool looksUp = !argument(arguments, 4).isEmpty();
    if (isBlank(code))
        return !isObligatory || refuse(check, "Código Inválido!");

    const KeepSelection keep{ws.areas};
    const bool isFound = !looksUp || sqlseek(ws, "PRODUTOCAD", {"CODPRO = ?", code.trimmed()});
    const Cursor* product = looksUp ? ws.areas.find("produto") : ws.areas.selected();
    const auto column = [product](const QString& name) {
        return product && product->has(name) ? product->text(name) : QString{};
    };
    check.filter.variables["mcodpro"] = column("CODPRO");
    check.filter.variables["mdv"] = column("DV");
    return isFound || refuse(check, "Produto não cadastrado!");
}

bool vmoeacum(FilterCheck& check, CheckArguments arguments)
{
    const QString typed = argument(arguments, 0).text();
    const QString code = isBlank(typed) ? blanks(2) : StrZero(typed, 2);
    const int row = argument(arguments, 3).number().toInt();
    if (row >= 1 && row <= std::ssize(check.filter.rows))
        check.valueOf(row) = code;
    if (isBlank(code))
        return false;
    // The report keeps the five currencies that have accumulators as one text, two characters each.
    const QString currencies = check.filter.variable("mmoedacum").text();
    for (qsizetype place = 0; place < 10; place += 2)
        if (currencies.mid(place, 2) == code)
            return true;
    return refuse(check, "Não existe arquivo de acumuladores para esta moeda!");
}

/// A CFOP: arguments value, two row and column pairs, the kind (1 entry, 2 exit, else any), whether to show it, and
/// whether to open the table here. A refused one leaves the row blank.
bool vcfo(FilterCheck& check, CheckArguments arguments)
{
    Workstation& ws = check.ws;
    const QString typed = check.value().text();
    if (isBlank(typed))
        return true;
    const KeepSelection keep{ws.areas};
    const int kind = argument(arguments, 5).number().toInt();
    const bool opensHere = argument(arguments, 7).flag() && !ws.areas.isOpen("cadacfo");
    check.filter.variables["mcfo"] = typed.trimmed();
    Cursor& cfops = legacyTable(ws, "cadacfo.cad");
    const auto refuseCfop = [&](const QString& message) {
        if (opensHere)
            ws.areas.close("cadacfo");
        check.value() = blanks(typed.size());
        return refuse(check, message);
    };
    const QString cfop = typed.trimmed();
    if (!cfops.locate([&cfop](const Record& row) { return row.trimmed("CFO") == cfop; })) {
        check.filter.variables["mcfo"] = blanks(4);
        return refuseCfop("C.F.O.P nao cadastrado");
    }
    const QChar first = cfop.front();
    if ((kind == 1 && !QStringView{u"123"}.contains(first)) || (kind == 2 && !QStringView{u"567"}.contains(first)))
        return refuseCfop("C.F.O.P Invalido");
    const QString program = ws.program.mainProgram.toLower();
    const bool insertsNote = (program == "korwnfec" || program == "korwcnfs") && ws.menu.opcao == "I" &&
                             check.filter.variable("mCodNatOp").number().isZero();
    if (kind == 2 && (insertsNote || program == "fatwatua"))
        check.filter.variables["mdesccfo"] = cfops.text("DESCCFO");
    if (opensHere)
        ws.areas.close("cadacfo");
    return true;
}

/// An operation type: arguments the TPO, a row and column pair, whether it is obligatory, the groups and the
/// subgroups allowed. The report's `faixagrp` lists its ranges as one text, five characters each: the highest TPO of
/// the range and its group code, group then subgroup.
bool vtpo(FilterCheck& check, CheckArguments arguments)
{
    Workstation& ws = check.ws;
    const KeepSelection keep{ws.areas};
    Cursor& types = legacyTable(ws, "tipoper.cad");
    ws.areas.select("tipoper");
    const QString groups = argument(arguments, 4).text();
    const QString subgroups = argument(arguments, 5).text();
    const bool testsSubgroup = !isBlank(subgroups);
    const bool testsGroup = testsSubgroup || !isBlank(groups);
    const QString typed = check.value().text();
    if (isBlank(typed))
        return !argument(arguments, 3).flag() || refuse(check, "TPO inválido!");

    const QString tpo = StrZero(typed, 3);
    const auto refuseTpo = [&check](const QString& message) {
        check.value() = QString{};
        return refuse(check, message);
    };
    if (!types.locate([&tpo](const Record& row) { return row.trimmed("TPO") == tpo; }))
        return refuseTpo("Tipo de Operação não cadastrada!");
    if (testsGroup) {
        const QString ranges = check.filter.variable("faixagrp").text();
        int found = 0;
        for (int range = 1; range <= 100 && range * 5 <= ranges.size() && !found; ++range)
            if (ranges.mid((range - 1) * 5, 3) >= tpo)
                found = range;
        if (!found)
            return refuseTpo("Operação sem grupo!");
        check.filter.variables["ponteiro"] = Decimal{found};
        const QString group = ranges.mid((found - 1) * 5 + 3, 2);
        if (!groups.contains(group.front()))
            return refuseTpo("Grupo inválido!");
        if (testsSubgroup && !subgroups.contains(group.back()))
            return refuseTpo("Subgrupo inválido!");
    }
    check.value() = types.trimmed("TPO");
    return true;
}

/// A product code, with or without its check digit: arguments the code, a row and column pair, whether it is
/// obligatory, and whether to look it up (not zero). Text items, "T" and four digits, may be standard texts.
bool vcoddig(FilterCheck& check, CheckArguments arguments)
{
    Workstation& ws = check.ws;
    const KeepSelection keep{ws.areas};
    const QString typed = check.value().text();
    if (isBlank(typed))
        return !argument(arguments, 3).flag() || refuse(check, "Codigo Invalido");

    QString code;
    if (ws.company.mDvProduto == "S") {
        const QString padded = StrZero(leadingWholeNumber(typed.trimmed()), 6);
        code = padded.left(5);
        if (code == "00000" || Dig(code) != padded.right(1))
            return refuse(check, "Digito Invalido");
    } else if (typed.trimmed().startsWith('T'))
        code = 'T' + StrZero(leadingWholeNumber(typed.trimmed().right(4)), 4);
    else
        code = StrZero(leadingWholeNumber(typed.trimmed()), 5);

    if (!argument(arguments, 4).isEmpty()) {
        const Cursor product = query(ws, ws.nhEmpresa, {"select CODINTERNO from PRODUTOCAD where CODPRO = ?", code});
        if (!product.isEmpty())
            check.filter.variables["mcodinterno"] = product.current().text("CODINTERNO");
        else if (code.startsWith('T')) {
            if (query(ws, ws.nh, {"select CODPRO from CADTEXTCAD where CODPRO = ?", code}).isEmpty())
                return true; // the field keeps what was typed
            check.filter.variables["mcodpro"] = code;
        } else {
            check.filter.variables["mcodpro"] = blanks(6);
            return refuse(check, "Produto nao cadastrado");
        }
    }
    // A code typed with its check digit stays so, and reads the same when the row is checked again.
    if (ws.company.mDvProduto != "S")
        check.value() = code;
    return true;
}

/// A line of a text typed line by line: the row's column ends in the line's number, which goes to `nlinha`. A blank
/// line ends the text as Ctrl+W would.
bool vbranco(FilterCheck& check, CheckArguments arguments)
{
    const QString name = check.filter.row(check.row).pCampo.trimmed();
    check.filter.variables["nlinha"] = Decimal{name.right(name.size() == 7 ? 1 : 2).toInt()};
    if (isBlank(argument(arguments, 0).text())) {
        check.filter.variables["escape"] = false;
        check.ws.component<Keyboard>().push(QKeyCombination{Qt::ControlModifier, Qt::Key_W});
    }
    return true;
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
    {"VSimNao", VSimNao},     {"vmodregsai", vmodregsai},
    {"vdtven", vdtven},       {"vfildup", vfildup},
    {"vdata", vdata},         {"vdataproc", vdataproc},
    {"vdtpreven", vdtpreven}, {"vmes", vmes},
    {"vdiscr", vdiscr},       {"verListaPreco", verListaPreco},
    {"vcodint", vcodint},     {"vmoeacum", vmoeacum},
    {"vcfo", vcfo},           {"vtpo", vtpo},
    {"vcoddig", vcoddig},     {"vbranco", vbranco},
};

} // namespace

std::span<const FilterValidatorRow> fieldChecks()
{
    return rows;
}

} // namespace korvel
