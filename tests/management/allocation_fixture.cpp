/*
 * Fills a store with charts, accounts and an exit note, and reads allocation results back as short
 * texts. The constructor writes the charts and opens an empty `NFSaida`; a test then adds
 * mappings, template rows below them and the note itself. Mappings and template rows draw their
 * OIDs from one counter, so creation order is also OID order, which `facts` relies on for rows
 * numbered that way.
 */
#include "allocation_fixture.h"

namespace korvel::test {

AllocationTest::AllocationTest()
{
    store.run("insert into ITEM (OID, CID, NOME) values (91000, 0, 'Gerencial'), (91100, 0, 'Centros'),"
              " (91200, 0, 'Projetos'), (91300, 0, 'Simples')");
    store.run("insert into PLANODECONTAS (OID, DIGITODECONTROLE, CODIGOREDUZIDO) values"
              " (91000, '', ''), (91100, 'S', ''), (91200, '', 'S'), (91300, '', '')");
    store.run("insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (91001, 91000, 1915), (91301, 91300, 2085)");
    // Centros is joined before Projetos, and the tests expect them as levels 1 and 2 in that
    // order.
    store.run("insert into AGRUPAMENTO (OID, RGRUPO, RITEM) values (91002, 91000, 91100), (91003, 91000, 91200)");
    store.run("insert into ITEM (OID, NOME) values (91101, 'Lojas'), (91102, 'Loja Centro'), (91103, 'Loja Norte'),"
              " (91104, 'Depósito'), (91201, 'Reforma'), (91202, 'Vitrine'), (91203, 'Projetos gerais'),"
              " (91301, 'Vendas'), (91302, 'Serviços')");
    // Accounts with `ANALITICA` 0 are headings that refuse postings. Check digits are filled in
    // just for chart 91100 and reduced codes just for 91200, matching the flags of the charts
    // above.
    store.run("insert into CONTACONTABIL (OID, RPLANODECONTAS, HIERARQUIANUMERO, HIERARQUIAMASCARA, NIVEL, ANALITICA,"
              " CODIGOREDUZIDO, DIGITOVERIFICADOR) values"
              " (91101, 91100, '1', '1', 1, 0, '', '3'), (91102, 91100, '11', '1.1', 2, 1, '', '5'),"
              " (91103, 91100, '12', '1.2', 2, 1, '', '5'), (91104, 91100, '2', '2', 1, 1, '', '8'),"
              " (91201, 91200, '1', '1', 1, 1, 'R-10', ''), (91202, 91200, '2', '2', 1, 1, 'R-20', ''),"
              " (91203, 91200, '3', '3', 1, 0, 'R-30', ''),"
              " (91301, 91300, '1', '1', 1, 1, '', ''), (91302, 91300, '2', '2', 1, 1, '', '')");
    ws.areas.open("NFSaida",
                  Cursor{{Column::text("tpo", 3), Column::text("numnota", 13), Column::integer("oiddocdeorigem"),
                          Column::text("filial", 2), Column::integer("numord"), Column::number("valcontab", 15, 2),
                          Column::number("valipi", 15, 2), Column::number("ValISS", 15, 2), Column::date("dtemis"),
                          Column::integer("condpag")}});
}

Oid AllocationTest::mapping(Oid source, Oid owner, int sign, Oid history)
{
    // Counted up before use, so the first OID of a test is 92001.
    const Oid oid = ++nextOid;
    store.run({"insert into TPOCONTABILIZA (OID, RTPO, RFILIAL, RFONTEDOVALOR, RHISTORICOCREDITO, CONTAGERENCIAL)"
               " values (?, ?, ?, ?, ?, ?)",
               oid, saleType, owner, source, history, sign});
    return oid;
}

Oid AllocationTest::templateRow(Oid owner, Oid chartOid, Oid account, const char* percentage, Oid parent)
{
    const Oid oid = ++nextOid;
    // The fact is set to 7, which is no fact of the store, so `facts` leaves template rows out:
    // its join needs a matching fact.
    store.run({"insert into FILTRODERATEIO (OID, RFILTROPAI, RCONTACONTABIL, RPLANODECONTAS, RFATOGERENCIAL,"
               " RTPOCONTABILIZA, PERCENTUAL) values (?, ?, ?, ?, 7, ?, ?)",
               oid, parent, account, chartOid, owner, number(percentage)});
    return oid;
}

void AllocationTest::exitNote(const char* total, const char* ipi, const char* iss, const char* icms)
{
    store.run("insert into DOCDEORIGEM (OID) values (93000)");
    // The ICMS is stored only here, not in the note; `NUMORD` 9300 links this row to the note's
    // `numord`.
    store.run({"insert into CFOSAIDCAD (NUMORD, CFO, VALICM, VALIPI) values (9300, '5102', ?, ?)", number(icms),
               number(ipi)});
    Cursor& note = ws.areas["NFSaida"];
    note.append({{"tpo", "201"},
                 {"numnota", "000123"},
                 {"oiddocdeorigem", 93000},
                 {"filial", "01"},
                 {"numord", 9300},
                 {"valcontab", number(total)},
                 {"valipi", number(ipi)},
                 {"ValISS", number(iss)},
                 {"dtemis", Date{2025, 3, 9}},
                 {"condpag", 50502}});
}

QStringList AllocationTest::facts()
{
    QStringList lines;
    // A fact comes back once for each account of its path, so its value repeats. Ordering by fact
    // and then by row OID keeps the rows together and puts a parent first when its OID is lower.
    const Cursor rows = store.rows("select f.OID, f.VALOR, r.RCONTACONTABIL, r.RFILTROPAI from FATOGERENCIAL f"
                                   " join FILTRODERATEIO r on r.RFATOGERENCIAL = f.OID order by f.OID, r.OID");
    QString line;
    std::int64_t fact = 0;
    Decimal value;
    for (const Row& row : rows) {
        // A new OID ends the fact before it, so its line is written while `line` and `value` still
        // belong to it. Rows for 91101 and 91201 at 60 first build "91101>91201" and are written
        // as one line when the next fact begins.
        if (row.integer("OID") != fact && fact != 0)
            lines << line + "=" + value.toString(2);
        if (row.integer("OID") != fact)
            line.clear();
        fact = row.integer("OID");
        value = row.number("VALOR");
        line += (line.isEmpty() ? "" : ">") + QString::number(row.integer("RCONTACONTABIL"));
    }
    // The last fact has no successor to end it. With no rows at all, `fact` is still 0 and the
    // list stays empty.
    if (fact != 0)
        lines << line + "=" + value.toString(2);
    return lines;
}

} // namespace korvel::test
