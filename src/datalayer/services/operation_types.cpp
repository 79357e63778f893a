#include "datalayer/services/operation_types.h"

#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

namespace {

using Attributes = std::map<Oid, QString>;

namespace attribute {
constexpr Oid standardHistory{11480}, commission{20677}, fiscalBooks{16101}, fiscalBooksAltered{16104};
}

/// How an attribute's text becomes the value of its column.
enum class Reading { Text, StockTreatment, Reference };

struct AttributeColumn {
    const char* column;
    Oid attribute;
    Reading reading = Reading::Text;
};

constexpr AttributeColumn attributeColumns[] = {
    {"flagestnor", 15884},
    {"flagestpro", 15885},
    {"atuacuest", 15887},
    {"atuacmed", 15889},
    {"cfo", 15890},
    {"cfosubs", 16593},
    {"dif", 8984},
    {"dic", 8986},
    {"in65", 24238},
    {"ctb", 8987},
    {"est", 16099},
    {"fat", 16100},
    {"cpag", 16130},
    {"crec", 16131},
    {"substri", 20678},
    {"tratbaiest", 17747, Reading::StockTreatment},
    {"traitemres", 17748, Reading::StockTreatment},
    {"oidtitprev1", 14282, Reading::Reference},
    {"oidtitprev2", 14283, Reading::Reference},
    {"oidtitprev3", 14284, Reading::Reference},
    {"oidtpodevo", 16585, Reading::Reference},
};

/// No attribute stands behind these.
constexpr const char* emptyColumns[] = {"confnint", "consig", "contap1p2", "pro",     "darf",
                                        "exporta",  "cxa",    "codtitu",   "codtiped"};

Columns tipoperColumns()
{
    const auto text = Column::text;
    const auto letter = [](const char* name) { return Column::text(name, 1); };
    const auto reference = [](const char* name) { return Column::number(name, 10); };
    // clang-format off
    return {text("tpo", 30), Column::number("oid", 15), text("nome", 30), letter("dic"), letter("dif"),
            Column::number("perccompad", 6, 2), Column::number("taxaiss", 6, 2), text("codhist", 30), text("cfo", 4),
            letter("crec"), letter("cpag"), letter("est"), letter("lif"), letter("cxa"), letter("flx"), letter("ctb"),
            letter("atf"), letter("crd"), letter("ccr"), letter("fat"), letter("flagestnor"), letter("flagestpro"),
            text("codtitu", 3), letter("tratbaiest"), letter("atuacmed"), letter("atuacuest"), letter("pro"),
            text("codtiped", 3), text("contap1p2", 14), Column::number("irrf", 5, 2), text("darf", 4),
            letter("tipocc"), letter("in65"), letter("confnint"), letter("exporta"), letter("traitemres"),
            Column::logical("provped"), letter("tipcomis"), letter("substri"), letter("consig"), letter("atutransv"),
            Column::logical("comreceb"), text("cfosubs", 4), letter("abateicms"), reference("oidtitprev1"),
            reference("oidtitprev2"), reference("oidtitprev3"), reference("oidtpodevo"), Column::logical("leutpo"),
            text("codreduz", 10)};
    // clang-format on
}

/// The type, then its ancestors up to the parent of the one at level 1.
std::vector<Oid> lineageOf(Workstation& ws, Oid type)
{
    Cursor tree = queryOnce(ws, ws.nhHv, operationTypeTree());
    std::vector lineage{type};
    while (tree.locate("OID", lineage.back())) {
        const Oid parent = tree.integer("RESCOPO");
        if (!isSet(parent) || std::ranges::count(lineage, parent) > 0)
            break;
        lineage.push_back(parent);
        if (tree.integer("NIVEL") == 1)
            break;
    }
    return lineage;
}

Attributes attributesOf(Workstation& ws, Oid type)
{
    const std::vector<Oid> lineage = lineageOf(ws, type);
    const Cursor settings =
        queryOnce(ws, ws.nhHv,
                  {"select RTPO, RTPOINTEGRACAO, VALOR from TPOINTERFERENCIA where RTPO in (?)", ValueList(lineage)});

    // The nearest type that sets an attribute holds, even when it sets it to nothing.
    Attributes attributes;
    for (const Oid owner : lineage)
        for (const Row& setting : settings)
            if (setting.integer("RTPO") == owner)
                attributes.try_emplace(setting.integer("RTPOINTEGRACAO"), setting.trimmed("VALOR"));
    return attributes;
}

Value columnValue(const QString& text, Reading reading)
{
    const Oid number = reading == Reading::Text ? 0 : leadingInteger(text);
    if (reading == Reading::Reference)
        return number == 0 ? oid::none : number;
    switch (number) {
    case 17729: return "B";
    case 17734: return "A";
    case 17739: return "N";
    default: return text;
    }
}

Value historyCode(Workstation& ws, Oid history)
{
    if (history == 0)
        return "";
    return queryOnce(ws, ws.nhHv, {"select CODHIST from HISTPADCAD where OID = ?", history}).text("CODHIST");
}

Cursor& typeWith(Workstation& ws, const char* column, const Value& value)
{
    Cursor& tipoper = legacyTable(ws, "tipoper.cad");
    if (tipoper.locate(column, value) && !tipoper.flag("leutpo"))
        Gravar_Atributos_Tpo(ws);
    return tipoper;
}

} // namespace

QString fObterValorTpo(Workstation& ws, Oid type, Oid attribute)
{
    return attribute == oid::none ? QString{} : attributesOf(ws, type)[attribute];
}

void Gravar_Atributos_Tpo(Workstation& ws)
{
    Cursor& tipoper = ws.areas["tipoper"];
    if (tipoper.atEnd())
        return;

    const FailureWatch watch{ws};
    Attributes attributes = attributesOf(ws, tipoper.integer("oid"));
    const QString books = attributes[attribute::fiscalBooks];
    const bool isAltered = books.startsWith('S') && attributes[attribute::fiscalBooksAltered].startsWith('S');

    ColumnValues values{{"codhist", historyCode(ws, leadingInteger(attributes[attribute::standardHistory]))},
                        {"perccompad", leadingNumber(attributes[attribute::commission].replace(',', '.'))},
                        {"lif", isAltered ? "A" : books},
                        {"comreceb", false}};
    for (const AttributeColumn& mapped : attributeColumns)
        values.push_back({mapped.column, columnValue(attributes[mapped.attribute], mapped.reading)});
    for (const char* column : emptyColumns)
        values.push_back({column, ""});
    values.push_back({"leutpo", !watch.sawFailure()});
    tipoper.set(values);
}

Statement operationTypeTree()
{
    return {"select OID, RESCOPO, NIVEL from TPO_R"};
}

Cursor& operationType(Workstation& ws, const QString& code)
{
    return typeWith(ws, "tpo", code);
}

Cursor& operationType(Workstation& ws, Oid type)
{
    return typeWith(ws, "oid", type);
}

Cursor readOperationTypes(Workstation& ws)
{
    const Cursor types = query(ws, ws.nhHv,
                               {"select HIERARQUIANUMERO, OID, NOME, CODIGO from TPO_R"
                                " where HIERARQUIANUMERO <> '1' and OID <> ? and ACEITALANCAMENTO = 1"
                                " order by HIERARQUIANUMERO",
                                oid::none});
    if (types.failed())
        return {};

    Cursor tipoper{tipoperColumns()};
    for (const Row& type : types)
        tipoper.append({{"tpo", type["HIERARQUIANUMERO"]},
                        {"oid", type["OID"]},
                        {"nome", type["NOME"]},
                        {"codreduz", type["CODIGO"]}});
    tipoper.goTop();
    return tipoper;
}

} // namespace korvel
