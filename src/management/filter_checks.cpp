/*
 * Validates what users type into the rows of a report's filter, and offers the checks by name in
 * one table. A check finds its row through its first argument, then accepts the entry, corrects it
 * in place, or warns and returns false. Some also leave results in the filter's variables for the
 * report to read. An accepted chart or currency is rewritten with its stored spelling. Row order
 * matters to the account check, which takes its chart from a row above the account.
 */
#include "management/filter_checks.h"

#include "datalayer/messages.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "framework/procura/procura.h"
#include "lookups/assets/asset_definitions.h"
#include "shell/program/outside_programs.h"

namespace korvel {
namespace {

constexpr Oid combinedChart = 2085, managementChart = 1915;

/// The row that the check names, or 0 when it is to be accepted at once: after F3, or when the number is wrong.
int rowOf(FilterCheck& check, CheckArguments arguments)
{
    // Callers treat 0 as "accept and do nothing", so pressing F3 never triggers a warning from the
    // checks that use this function.
    if (check.lastKeyWas(Qt::Key_F3))
        return 0;
    return rowArgument(check, argument(arguments, 0), "O Índice do Valor tem que ser do tipo Numérico.",
                       "Índice do Valor inválido.", 1);
}

/// A flag that the check was given; anything but a logical value counts as false.
bool flagAt(CheckArguments arguments, std::size_t place)
{
    const Value flag = argument(arguments, place);
    return flag.type() == Value::Type::Logical && flag.flag();
}

QString typed(FilterCheck& check, int row)
{
    return check.valueOf(row).text().trimmed();
}

/// A chart named so, whatever the case, among all charts or the management ones only; its stored name goes into
/// the row, and its OID into the report's variable that the second argument names, when it names one.
bool chartNamed(FilterCheck& check, CheckArguments arguments, bool managementOnly, const QString& miss)
{
    const int row = rowOf(check, arguments);
    // An empty row means no chart was chosen, which is allowed; the variable then keeps its former
    // value.
    if (row == 0 || typed(check, row).isEmpty())
        return true;
    Statement search{"select OID, NOME from PLANODECONTAS_R where upper(NOME) = upper(?)", typed(check, row)};
    if (managementOnly)
        search += {" and OID in (select RITEM from CLASSIFICACAO where RCATEGORIA in (?))",
                   ValueList{combinedChart, managementChart}};
    const Cursor chart = query(check.ws, check.ws.nhHv, search);
    if (chart.isEmpty()) {
        aviso(check.ws, miss);
        return false;
    }
    check.valueOf(row) = chart.trimmed("NOME");
    // Only the accounting check publishes the OID; for management charts a second argument has no
    // effect.
    if (const QString variable = argument(arguments, 1).text().trimmed(); !managementOnly && !variable.isEmpty())
        check.filter.variables[variable] = chart.integer("OID");
    return true;
}

bool VerPlanoContabil(FilterCheck& check, CheckArguments arguments)
{
    return chartNamed(check, arguments, false, "Plano de Contas Contábil não cadastrado.");
}

bool VerPlanoGerencial(FilterCheck& check, CheckArguments arguments)
{
    return chartNamed(check, arguments, true, "Plano de Contas Gerencial não cadastrado.");
}

/// The kinds of fixed-asset account that a row's field text allows after its "ATF", or nothing for an ordinary row.
std::optional<ValueList> assetAccountKinds(const QString& field)
{
    // Text ending in "ATF1,3" gives kinds 1 and 3, and "ATF" with nothing after it gives all of 1
    // to 4. An item that is not a number becomes 0, as `toInt` returns on failure.
    const qsizetype marker = field.indexOf("ATF");
    if (marker < 0)
        return std::nullopt;
    QString listed = field.mid(marker + 3).trimmed();
    if (listed.isEmpty())
        listed = "1,2,3,4";
    std::vector<int> kinds;
    for (const QString& kind : listed.split(',', Qt::SkipEmptyParts))
        kinds.push_back(kind.trimmed().toInt());
    return ValueList{kinds};
}

// The text ends inside an open `where`, so callers put a select list before it and may add " and
// ..." after it. Its single placeholder is the chart's name, which must therefore be the first
// parameter.
const QString accountOfChart = " from CONTACONTABIL_R c join PLANODECONTAS_R p on p.OID = c.RPLANODECONTAS"
                               " where upper(p.NOME) = upper(?)";

bool VerContaContabilGerencial(FilterCheck& check, CheckArguments arguments)
{
    const int row = rowOf(check, arguments);
    if (row == 0)
        return true;
    const bool analyticOnly = flagAt(arguments, 1);
    const bool allowsSynthetic = flagAt(arguments, 2);
    const FilterRow& accountRow = check.filter.row(row);
    // An "F" at index 22 of the field text, counted from 0, means that another row stands between
    // chart and account, so the chart is two rows up. A shorter text yields an empty string and
    // the row directly above is used.
    const int chartRow = accountRow.pCampo.mid(22, 1) == "F" ? row - 2 : row - 1;
    // An account has no meaning without its chart, so it is cleared and accepted.
    if (chartRow < 1 || typed(check, chartRow).isEmpty()) {
        check.valueOf(row) = QString{};
        return true;
    }
    const QString chart = typed(check, chartRow);
    const QString account = typed(check, row);
    // Once a chart is chosen, the account becomes compulsory.
    if (account.isEmpty()) {
        aviso(check.ws, "É obrigatório a escolha de um(a) " + accountRow.pNomCampo + " já que foi escolhido um " +
                            check.filter.row(chartRow).pNomCampo + ".");
        return false;
    }

    const std::optional<ValueList> kinds = assetAccountKinds(accountRow.pCampo);
    bool found = false;
    if (!kinds) {
        found = !query(check.ws, check.ws.nhHv,
                       {"select c.OID" + accountOfChart + " and c.HIERARQUIAMASCARA = ?", chart, account})
                     .isEmpty();
    } else if (analyticOnly && allowsSynthetic) {
        // The two flags exclude each other on fixed-asset rows. The clash lies in the arguments
        // and not in what the user typed, so it is reported to the programmer and the entry is let
        // through.
        programmerBox(check.ws, "A Conta não pode ser Analítica e Sintética ao mesmo tempo.");
        return true;
    } else {
        // The account is looked up as synthetic only when the third argument allows it; otherwise
        // it must itself be a fixed-asset account of a listed kind. For a synthetic "1.02", the
        // search below uses "1.02%" and needs just one matching account.
        const bool isSynthetic =
            allowsSynthetic &&
            query(check.ws, check.ws.nhHv,
                  {"select c.ANALITICA" + accountOfChart + " and c.HIERARQUIAMASCARA = ? and c.ANALITICA = 0", chart,
                   account})
                    .visibleCount() > 0;
        // The report learns whether the account is synthetic through the variable that the fourth argument names.
        if (const QString variable = argument(arguments, 3).text().trimmed(); allowsSynthetic && !variable.isEmpty())
            check.filter.variables[variable] = isSynthetic;
        // A synthetic account stands for the fixed-asset accounts below it; any other must be one itself.
        const Statement search = isSynthetic
                                     ? Statement{"select c.OID" + accountOfChart +
                                                     " and c.HIERARQUIAMASCARA like ? escape '\\' and c.OID in"
                                                     " (select RCONTACONTABIL from CONTAATIVOFIXO where TIPO in (?))",
                                                 chart, escapeLike(account) + '%', *kinds}
                                     : Statement{"select c.OID" + accountOfChart +
                                                     " and c.HIERARQUIAMASCARA = ? and c.OID in"
                                                     " (select RCONTACONTABIL from CONTAATIVOFIXO where TIPO in (?))",
                                                 chart, account, *kinds};
        found = !query(check.ws, check.ws.nhHv, SqlSintaxeNRegistros(check.ws, search, 1)).isEmpty();
    }
    if (!found) {
        aviso(check.ws, accountRow.pNomCampo + (kinds ? " do Ativo Fixo" : " ") + " não cadastrada.");
        return false;
    }

    if (analyticOnly) {
        // The chart's row is located here by a field text starting with "PLANO", not by the "F"
        // marker used above. If that puts it above the first row, the chart name is empty.
        const int analyticChartRow =
            row >= 2 && check.filter.row(row - 1).pCampo.toUpper().startsWith("PLANO") ? row - 1 : row - 2;
        const QString analyticChart = analyticChartRow >= 1 ? typed(check, analyticChartRow) : QString{};
        const Cursor analytic =
            query(check.ws, check.ws.nhHv,
                  {"select c.ANALITICA" + accountOfChart + " and c.HIERARQUIAMASCARA = ?", analyticChart, account});
        if (analytic.integer("ANALITICA") == 0) {
            // The ending follows the gender of the field's name: "Analítica." when it contains
            // "CONTA", else "Analítico."
            aviso(check.ws, accountRow.pNomCampo + " deve ser Analític" +
                                (accountRow.pNomCampo.toUpper().contains("CONTA") ? "a." : "o."));
            return false;
        }
    }
    return true;
}

bool VerMoedaAtF(FilterCheck& check, CheckArguments arguments)
{
    const int row = rowOf(check, arguments);
    if (row == 0)
        return true;
    const QChar last = check.filter.row(row).pCampo.isEmpty() ? QChar{} : check.filter.row(row).pCampo.back();
    // The last character of the field text gives the first currency place allowed. A text ending
    // in "3" accepts places 3 and up; a final 0 or a non-digit means from place 1.
    const int first = last.isDigit() && last.digitValue() > 0 ? last.digitValue() : 1;
    const auto& definitions = DefinicoesAtF(check.ws);
    const QString text = typed(check, row).toUpper();
    // The range test must come first, because `first - 1` then indexes the currencies. When the
    // starting currency has no name, the row is cleared and accepted.
    if (first > assetCurrencyCount || !definitions || definitions->currencies[first - 1].cNomeMoedaAtF.isEmpty() ||
        text.isEmpty()) {
        check.valueOf(row) = QString{};
        return true;
    }

    bool isAccepted = false;
    bool isBefore = false;
    for (int place = 1; place <= assetCurrencyCount; ++place) {
        const QString& name = definitions->currencies[place - 1].cNomeMoedaAtF;
        // Currencies are taken to fill the places from the front, so the first blank name ends the
        // search.
        if (name.isEmpty())
            break;
        if (name.toUpper() != text)
            continue;
        // A name found before the allowed start is refused at once, even if a later place repeats
        // it. After a match the loop goes on, so among repeated names the last spelling is the one
        // stored.
        if (place < first) {
            isBefore = true;
            break;
        }
        check.valueOf(row) = name;
        isAccepted = true;
    }
    if (isAccepted)
        return true;
    aviso(check.ws, isBefore ? "Só pode ser escolhida uma Moeda que se encontra a partir da " + QString::number(first) +
                                   "ª moeda do Ativo Fixo."
                             : "Moeda não cadastrada para o Ativo Fixo.");
    return false;
}

bool VerTpAprov(FilterCheck& check, CheckArguments arguments)
{
    const int row = rowArgument(check, argument(arguments, 0), "O Índice do Valor tem que ser do tipo Numérico.",
                                "Índice do Valor inválido.", 1);
    if (row == 0)
        return true;
    Cursor* types = check.ws.areas.find("curListTpAprov");
    // Unlike the checks that go through `rowOf`, F3 here opens a picker over the list. Leaving it
    // without a choice keeps the row as it was.
    if (check.lastKeyWas(Qt::Key_F3)) {
        if (!types)
            return true;
        const KeepSelection keep{check.ws.areas};
        types->goTop();
        if (Procura(check.ws, *types, "Tipo de Aprovação",
                    {{.procampos = "Nome", .protitulos = "Tipo de Aprovacao"}})) {
            check.valueOf(row) = types->trimmed("nome");
            // After a choice the last key is set to Return, so code that asks for it later no
            // longer sees F3.
            check.ws.component<Keyboard>().setLastKey(Qt::Key_Return);
        }
        return true;
    }
    const QString text = typed(check, row);
    if (text.isEmpty())
        return true;
    Cursor list = types ? *types : Cursor{};
    // Rows hidden by a filter count as well. The first name that starts with the typed text wins,
    // and the row is completed with it.
    list.setFilter({});
    if (list.locate([&](const Record& type) { return type.trimmed("nome").startsWith(text, Qt::CaseInsensitive); })) {
        check.valueOf(row) = list.trimmed("nome");
        return true;
    }
    aviso(check.ws, "Tipo de Aprovação inválida.");
    return false;
}

/// An item of a list for an IN clause of SQL.
QString quoted(const QString& item)
{
    // An item such as D'Oeste becomes 'D''Oeste', so the quote inside it does not end the SQL
    // text.
    return "'" + QString{item}.replace("'", "''") + "'";
}

/// `VerPatrimonio(row, "list variable", which, with branch, with branch OID, allowed branch)`: "S" in the row lets
/// the user choose assets in the fixed-asset module's selection, which come back in the list variable as a quoted
/// list; cancelling turns the row to "N", and any other value empties the list.
bool VerPatrimonio(FilterCheck& check, CheckArguments arguments)
{
    const int row = rowArgument(check, argument(arguments, 0), "O Índice do Valor tem que ser do tipo Numérico.",
                                "Índice do Valor inválido.", 1);
    if (row == 0)
        return true;
    Value ignored;
    const QString name = argument(arguments, 1).text().trimmed();
    // Without a variable name, the writes below go to a throwaway value and the list is lost.
    Value& list = name.isEmpty() ? ignored : check.filter.variables[name];
    QString which = argument(arguments, 2).text().trimmed().toUpper();
    // Anything but "I" or "E" is passed on as "T".
    if (which != "I" && which != "E")
        which = "T";
    const bool withBranch = flagAt(arguments, 3);
    // The branch is written only when both flags are set and the report already has `pnOIDFilial`
    // as a number.
    const bool setsBranch =
        withBranch && flagAt(arguments, 4) && check.filter.variable("pnOIDFilial").type() == Value::Type::Number;

    if (typed(check, row) != "S") {
        list = QString{};
        if (setsBranch)
            check.filter.variables["pnOIDFilial"] = oid::none;
        return true;
    }
    // A list that is already filled is kept, so checking the row again does not reopen the
    // selection. To choose anew, the row must first hold something other than "S", which empties
    // the list.
    if (!list.text().isEmpty())
        return true;

    const KeepSelection keep{check.ws.areas};
    check.ws.component<OutsidePrograms>().run("AtivoFixo\\AtFWSelPatrim", {which, argument(arguments, 5)});
    // The selection answers through this work area; its absence means that the user cancelled.
    Cursor* chosen = check.ws.areas.find("ResPatrimFilt");
    if (!chosen) {
        check.valueOf(row) = "N";
        if (setsBranch)
            check.filter.variables["pnOIDFilial"] = oid::none;
        return true;
    }
    QStringList items;
    // With branches, the branch text is put untrimmed before the trimmed asset code, so any
    // padding in it is part of the item.
    for (const Row& asset : *chosen)
        items << quoted(withBranch ? asset.text("Filial") + asset.trimmed("CodPatri") : asset.trimmed("CodPatri"));
    list = items.join(withBranch ? "," : ", ");
    if (setsBranch) {
        // The branch variable follows the first chosen asset alone. An empty choice or an unknown
        // branch sets it to `oid::none`.
        const QString branch =
            chosen->isEmpty() ? QString{} : chosen->row(chosen->visibleRows().front()).text("Filial");
        const Oid found =
            query(check.ws, check.ws.nhHv, {"select OID from FILIALCAD where FILIAL = ?", branch}).integer("OID");
        check.filter.variables["pnOIDFilial"] = isSet(found) ? found : oid::none;
    }
    // The area must not outlive this check: a leftover would pass for a choice if the next
    // selection were cancelled.
    check.ws.areas.close("ResPatrimFilt");
    return true;
}

} // namespace

std::span<const FilterValidatorRow> managementChecks()
{
    // The table is static because the returned span only points to it and must stay valid after
    // the call.
    static const std::vector<FilterValidatorRow> checks{
        {"VerPlanoContabil", VerPlanoContabil},
        {"VerPlanoGerencial", VerPlanoGerencial},
        {"VerContaContabilGerencial", VerContaContabilGerencial},
        {"VerMoedaAtF", VerMoedaAtF},
        {"VerTpAprov", VerTpAprov},
        {"VerPatrimonio", VerPatrimonio},
    };
    return checks;
}

} // namespace korvel
