/*
 * Turns the stock tables into short text lines that tests can compare. A snapshot of the figures
 * is taken when the fixture is built or forgetMoves() is called; moves() reads the tables again
 * and lists what differs. Both readings go through figures(), so their keys and column order
 * agree.
 */
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

QString textOf(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Text: return trimRight(value.text());
    case Value::Type::Number: return value.number().toString();
    case Value::Type::DateTime: return value.date().toShortText();
    default: return value.describe();
    }
}

} // namespace

QStringList texts(const Cursor& rows, const QStringList& columns)
{
    QStringList lines;
    for (const Row& row : rows) {
        QStringList values;
        for (const QString& column : columns)
            values << textOf(row[column]);
        for (int position = 0; columns.isEmpty() && position < row.columns().size(); ++position)
            values << textOf(row.at(position));
        lines << values.join('|');
    }
    return lines;
}

std::map<QString, ColumnValues> StockTest::figures()
{
    // The '@' and '/' keep rows of the three tables from overwriting each other, as every key
    // begins with the product code.
    std::map<QString, ColumnValues> all;
    for (const Row& row : store.rows("select CODPRO, QTFISCAL, QTREAL from PRODUTOCAD"))
        all[row.text("CODPRO")] = row.values();
    for (const Row& row : store.rows("select * from ITEMFILEST"))
        all[row.text("CODPRO") + '@' + row.text("FILIAL")] = row.values();
    for (const Row& row : store.rows("select * from ITEMDEPEST"))
        all[row.text("CODPRO") + '@' + row.text("FILIAL") + '/' + row.trimmed("DEPOSITO")] = row.values();
    return all;
}

QStringList StockTest::moves()
{
    QStringList lines;
    for (const auto& [place, now] : figures()) {
        const auto before = before_.find(place);
        QString changes;
        for (std::size_t position = 0; position < now.size(); ++position) {
            const auto& [column, value] = now[position];
            if (value.type() != Value::Type::Number || column == "UTILIZADO")
                continue;
            // A row that the snapshot lacks counts from zero. Otherwise the old value is found by
            // its position: 10 before and 8 now give -2, whose sign toString() brings itself.
            const Decimal change =
                value.number() - (before == before_.end() ? 0 : before->second[position].value.number());
            if (!change.isZero())
                changes += ' ' + column + (change > 0 ? "+" : "") + change.toString();
        }
        if (!changes.isEmpty())
            lines << place + changes;
    }
    return lines;
}

void StockTest::forgetMoves()
{
    before_ = figures();
}

void StockTest::setStockRule(const StockRule& rule)
{
    // The update filters by attribute alone, so the flag changes for every row that stores that
    // attribute.
    for (const auto& [attribute, isOn] :
         {std::pair{16099, rule.est}, {15884, rule.flagestnor}, {15885, rule.flagestpro}, {15887, rule.atuacuest}})
        store.run({"update TPOINTERFERENCIA set VALOR = ? where RTPOINTEGRACAO = ?", isOn ? "S" : "N", attribute});
    ws.areas.close("tipoper");
}

} // namespace korvel::test
