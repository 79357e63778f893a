// Typing a line of an exit note: its code, unit, quantity, price, discount and IPI, on a note that holds more or
// fewer lines already.

#include "datalayer/format/formatting.h"
#include "datalayer/sql/legacy_tables.h"
#include "noteentry/lines/exit_code.h"
#include "noteentry/lines/exit_quantity.h"
#include "support/figures.h"
#include "support/floor.h"
#include "support/made_store.h"

namespace korvel::bench {
namespace {

const StoreOptions yearsOfTrade{.products = 100'000, .invoices = 200'000, .sync = false};

/// A note of branch 01 with the lines before the one being typed, each of another product of the catalogue.
class NoteInHand {
public:
    // Sets up the desk and the note's header, then fills the note with line - 1 products and keeps
    // the next one as the code to type. The catalogue must hold at least that many products, or
    // code_ stays empty.
    NoteInHand(test::Store& store, int line) : desk{store}
    {
        Workstation& ws = desk.ws;
        connectDirectly(ws);
        ws.program.sistema = "kor";
        ws.company.mChaveMovim = "C";
        ws.company.mnovalegis = "S";
        ws.branch.mDescMerc = 200;
        ws.branch.mPaginaNF = "N";
        ws.branch.mPadEmisNF = "0";
        ws.branch.mServDifE = "N";
        ws.branch.nTamDescCM = 60;
        legacyTable(ws, "filiais.cad").locate("FILIAL", "01");

        note.screen = screen::exitItemByRate;
        note.mnumord = 1;
        note.mfilial = "01";
        note.tiposaida = "12";
        note.mfat = note.mest = note.mestfiscal = "S";
        note.mtrabaiest = "A";
        note.itnfsai = emptyCursorOf(ws, ws.nhEmpresa, "ITNFSAICAD");
        // The order by CODPRO makes the choice repeatable: the longer note begins with the same
        // products as the shorter one.
        const Cursor products =
            query(ws, ws.nhEmpresa,
                  {QString{"select top %1 CODPRO, UNID1, CM, CF from PRODUTOCAD order by CODPRO"}.arg(line)});
        for (const Row& product : products) {
            if (note.itnfsai.rowCount() == line - 1) {
                code_ = product.trimmed("CODPRO");
                break;
            }
            note.itnfsai.append({{"NUMORD", note.mnumord},
                                 {"ITEM", StrZero(Decimal{note.itnfsai.rowCount() + 1}, 5)},
                                 {"CODPRO", product["CODPRO"]},
                                 {"QUANT", 2},
                                 {"UNIDADE", product["UNID1"]},
                                 {"CM", product["CM"]},
                                 {"CF", product["CF"]}});
        }
        note.nitem = line;
        // The result is dropped: this run takes what is read only the first time out of the
        // figures.
        secondsToType();
    }

    double secondsToType()
    {
        Workstation& ws = desk.ws;
        // Clears what the previous run left in the line and the totals, so that each run types the
        // same line afresh. The lines already on the note stay.
        note.line = {};
        note.mtotmerc = note.mtotipi = 0;
        return secondsOf([&] {
            // Comes first, because the steps below read the product, unit and price that the note
            // holds after it.
            vprodsa(ws, note, code_);
            note.itemfil =
                query(ws, ws.nhEmpresa, {"select * from ITEMFILEST where CODPRO = ? and FILIAL = '01'", note.mcodpro});
            note.line.munid = note.produto.text("UNID1");
            vunidsa(ws, note, note.line.munid, true);
            vquantsa(ws, note, 3, true);
            // The price goes back in as it stands, like a user who accepts it; the unit discount
            // below is treated the same way.
            vprecosa(ws, note, note.line.mpreco, true);
            vperdessa(ws, note, 5, true);
            vvaldesun(ws, note, note.line.mdescunit, true);
            vpercipi(ws, note, 10);
        });
    }

    test::Desk desk;
    ExitNote note;

private:
    QString code_;
};

void lineGrowth(benchmark::State& state)
{
    MadeStore large{yearsOfTrade};
    // Two desks on one store, with notes that hold 5 and 59 lines, so the number of lines is what
    // differs between the two sides.
    NoteInHand short_{large.store, 6}, long_{large.store, 60};
    std::vector<double> sixth, sixtieth;
    for (auto _ : state) {
        sixth.push_back(short_.secondsToType());
        sixtieth.push_back(long_.secondsToType());
    }
    state.counters["note_line_ms"] = median(sixtieth) * 1000;
    // Near 1 when the lines already on the note add nothing to the time.
    state.counters["note_line_growth"] = median(sixtieth) / median(sixth);
}
BENCHMARK(lineGrowth)->Iterations(100);

} // namespace
} // namespace korvel::bench
