/*
 * Evaluates the expression texts of layout rows against the state of the print run. `evaluate`
 * takes the expression from a cache and gives it a `FieldScope`, which resolves columns through
 * `sources`, plain names through `variables`, and a single function by its name. Both tables hold
 * functions instead of values, so a name yields what is current when the row runs, be it the item,
 * the volume or the page number. The other two entry points only rewrite the text and pass it on
 * to `evaluate`.
 */
#include "fiscal/invoice/engine/field_names.h"

#include "datalayer/sql/sql.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

// Being a template parameter, the lookup needs no capture, so each instance fits the table below
// as a plain function pointer.
template<Lookup lookup>
Row firstRowOf(PrintRun& run)
{
    return run.material.lookups[lookup].current();
}

// The keys are in lower case, and the search is exact. A lambda here cannot capture anything, as
// it has to convert to a function pointer; whatever it needs must be reachable from `run`.
const QHash<QString, Row (*)(PrintRun&)> sources{
    {"areaven", firstRowOf<Lookup::AreaVen>},
    {"cadacfo", firstRowOf<Lookup::CadaCFO>},
    {"caixabancaria_r", firstRowOf<Lookup::CaixaBancaria>},
    {"carvolu", [](PrintRun& run) { return run.material.lookups[Lookup::CarVolu].row(run.volumeRow); }},
    {"cfosaid", firstRowOf<Lookup::CfoSaid>},
    {"cliente", firstRowOf<Lookup::Cliente>},
    {"complementoproduto", [](PrintRun& run) { return run.items.complement(run.item()); }},
    {"complnf", [](PrintRun& run) { return run.invoice.ComplNF.current(); }},
    {"contaareceber", [](PrintRun& run) { return run.receivable(); }},
    {"curpedicli", [](PrintRun& run) { return run.invoice.curPedicli.current(); }},
    {"depfech", firstRowOf<Lookup::DepFech>},
    {"filiais", [](PrintRun& run) { return run.invoice.filiais.current(); }},
    {"foraest", [](PrintRun& run) { return run.item().firstText; }},
    {"inscsub", firstRowOf<Lookup::InscSub>},
    {"itnfsai", [](PrintRun& run) { return run.item().row; }},
    {"natoper", firstRowOf<Lookup::NatOper>},
    {"nfsaida", [](PrintRun& run) { return run.invoice.NFSaida.current(); }},
    {"pedicli", firstRowOf<Lookup::PediCli>},
    {"produto", [](PrintRun& run) { return run.product(); }},
    {"tabmetr", firstRowOf<Lookup::TabMetr>},
    {"tabrote", firstRowOf<Lookup::TabRote>},
    {"tabtran", [](PrintRun& run) { return run.material.lookups[run.carrier].current(); }},
    {"transpmotorista", firstRowOf<Lookup::TranspMotorista>},
    {"vendass", [](PrintRun& run) { return run.invoice.Vendass.current(); }},
    {"vendedo", firstRowOf<Lookup::Vendedo>},
};

template<QString Recipient::*part>
Value ofRecipient(PrintRun& run)
{
    return run.recipient.*part;
}

template<QString BranchContext::*setting>
Value ofBranch(PrintRun& run)
{
    return run.ws.branch.*setting;
}

// `line` counts from 1 and `exten` from 0. The lines are those of the amount last put into words,
// so the row that calculates it must run first.
template<int line>
Value lineInWords(PrintRun& run)
{
    return run.exten[line - 1];
}

// Every entry must return exactly `Value` to convert to the pointer type, hence the explicit
// wrapping of numbers and strings.
const QHash<QString, Value (*)(PrintRun&)> variables{
    {"mendereco", ofRecipient<&Recipient::mendereco>},
    {"mbairro", ofRecipient<&Recipient::mbairro>},
    {"mcidade", ofRecipient<&Recipient::mcidade>},
    {"mcep", ofRecipient<&Recipient::mcep>},
    {"mestado", ofRecipient<&Recipient::mestado>},
    {"mcgc", ofRecipient<&Recipient::mcgc>},
    {"mpessoa", ofRecipient<&Recipient::mpessoa>},
    {"minscrest", ofRecipient<&Recipient::minscrest>},

    {"mnumord", [](PrintRun& run) { return run.invoice.NFSaida["NUMORD"]; }},
    {"mnumnota", [](PrintRun& run) { return run.invoice.NFSaida["NUMNOTA"]; }},
    {"mfilial", [](PrintRun& run) { return run.invoice.NFSaida["FILIAL"]; }},
    {"mtpo", [](PrintRun& run) { return run.invoice.NFSaida["TPO"]; }},
    {"mserie", [](PrintRun& run) { return Value{run.invoice.series()}; }},
    {"mcfos", [](PrintRun& run) { return Value{distinctCfops(run.material.lookups[Lookup::CfoSaid])}; }},
    {"pcest", [](PrintRun& run) { return run.invoice.ComplNF["ESTADO"]; }},
    {"mtipofrete", [](PrintRun& run) { return run.invoice.ComplNF["TIPOFRETE"]; }},
    {"mplaca", [](PrintRun& run) { return run.invoice.ComplNF["PLACA"]; }},
    {"muf_veic", [](PrintRun& run) { return run.invoice.ComplNF["UF_VEIC"]; }},

    {"mnumpag", [](PrintRun& run) { return Value{run.mnumpag}; }},
    {"mtotpag", [](PrintRun& run) { return Value{run.mtotpag}; }},
    {"mcodpro", [](PrintRun& run) { return run.item().product["CODPRO"]; }},
    {"mvaldup", [](PrintRun& run) { return Value{run.mvaldup}; }},
    {"qtnumdup", [](PrintRun& run) { return Value{run.page.qtnumdup}; }},
    {"exten1", lineInWords<1>},
    {"exten2", lineInWords<2>},
    {"exten3", lineInWords<3>},
    {"exten4", lineInWords<4>},
    {"exten5", lineInWords<5>},

    {"mmensag", [](PrintRun& run) { return Value{run.form.mmensag}; }},
    {"mmenspag", ofBranch<&BranchContext::mMensPag>},
    {"mobssufra", ofBranch<&BranchContext::mObsSufra>},
    {"mobssufra1", ofBranch<&BranchContext::mObsSufra1>},
    {"mobssufra2", ofBranch<&BranchContext::mObsSufra2>},
    {"mobssufra3", ofBranch<&BranchContext::mObsSufra3>},
    {"mfilusua", ofBranch<&BranchContext::mFilUsua>},
    {"mestfil", ofBranch<&BranchContext::mestfil>},
    {"mempresa", [](PrintRun& run) { return Value{run.ws.company.mEmpresa}; }},
    {"mrsocial", [](PrintRun& run) { return Value{run.ws.company.mRSocial}; }},
    {"mdataproc", [](PrintRun& run) { return Value{run.ws.program.mDataProc}; }},
    {"msimbmoe", [](PrintRun& run) { return Value{run.ws.masks.currency().msimbmoe}; }},
    {"p_usuario", [](PrintRun& run) { return Value{run.ws.user.p_usuario}; }},
};

/// Whether other items or invoices have a column that this one lacks. One layout serves them all.
bool isColumnOfOthers(Workstation& ws, const QString& source, const QString& name)
{
    // The item columns that not every invoice has are listed by hand, in lower case. A new one
    // must be added here, or a layout that names it finds no such column on the other invoices.
    // For products, the two tables are asked for their columns instead.
    if (source == "itnfsai")
        return QStringList{"unidadenf", "quantnf", "precounitnf", "ordem", "textotecnico"}.contains(name);
    return source == "produto" && (emptyCursorOf(ws, ws.nhEmpresa, "PRODUTOCAD").has(name) ||
                                   emptyCursorOf(ws, handleOf(ws, "cadtextcad"), "CADTEXTCAD").has(name));
}

// Answers an expression's questions about names. An empty optional means that the name is unknown;
// an optional that holds an empty `Value` means that it is known and has no content. The scope
// only borrows the run and must not outlive it.
class FieldScope : public ExpressionScope {
public:
    explicit FieldScope(PrintRun& run) : run_{run} {}

    std::optional<Value> column(const QString& source, const QString& name) override
    {
        const auto rowOf = sources.value(source);
        if (!rowOf)
            return {};
        const Row row = rowOf(run_);
        if (const int position = row.columns().find(name); position >= 0)
            return row.at(position);
        // A source that had nothing to be read for has no columns either.
        const bool readsEmpty = row.columns().size() == 0 || isColumnOfOthers(run_.ws, source, name);
        // The explicit `Value{}` matters: a bare `{}` would be an empty optional and make the
        // column unknown.
        return readsEmpty ? std::optional{Value{}} : std::nullopt;
    }

    std::optional<Value> variable(const QString& name) override
    {
        const auto valueOf = variables.value(name);
        return valueOf ? std::optional{valueOf(run_)} : std::nullopt;
    }

    std::optional<Value> call(const QString& name, std::span<const Value> arguments) override
    {
        // A call with the wrong number of arguments is answered like an unknown function.
        if (name != "vcodprecocusto" || arguments.size() != 2)
            return {};
        return vCodPrecoCusto(run_.ws, numberOperand(arguments[0]), textOperand(arguments[1]));
    }

private:
    PrintRun& run_;
};

} // namespace

Value evaluate(PrintRun& run, const QString& text)
{
    // A row without a text has an empty value, and nothing enters the cache for it.
    if (text.isEmpty())
        return {};
    FieldScope scope{run};
    // `try_emplace` builds the expression only when its text is first met. The cache belongs to
    // `Material`, which `layOut` shares among all pages and repeated walks. It can be reused for
    // another item because the scope reads the run afresh at each evaluation.
    return run.material.expressions.try_emplace(text, text).first->second.evaluate(scope);
}

Value evaluateOnIssuer(PrintRun& run, const QString& text)
{
    // The first seven characters are taken to be the source's name, so "Filiais->CGC" becomes
    // "DepFech->CGC" on an invoice of the deposit. A source whose name has another length cannot
    // be used here.
    return evaluate(run, run.invoice.isOfDeposit() ? "DepFech" + text.mid(7) : text);
}

Value variableNamedBy(PrintRun& run, const QString& text)
{
    // Skips a source name of seven letters and the "->", then takes at most ten characters:
    // "Cliente->BAIRRO" becomes `mBAIRRO`. Only names that `variables` lists can be reached in
    // this way.
    return evaluate(run, 'm' + text.mid(9, 10).trimmed());
}

} // namespace korvel::invoice
