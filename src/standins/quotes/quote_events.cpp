/*
 * Logs one event for each press of the button: the order is looked up in the user's branch, and
 * its row, the kind of event and the description go to logOrcamentoCrediario. The form does not
 * close itself after logging, so that several events can be entered in a row, with the status line
 * confirming the last one.
 */
#include "standins/quotes/quote_events.h"

#include "credit/quote_credit_log.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/framework.h"

namespace korvel {
namespace {

class QuoteEventLog : public tformmov {
public:
    explicit QuoteEventLog(Workstation& ws) : tformmov{ws, "Evento do Orçamento", "KorvOrcaEvento"}
    {
        description_.setLength(200);
        description_.setColumns(50);
        Tbuttonok1.setCaption("\\<Registrar");
        Tbuttonok1.onClick = [this] { log(); };
        arrange(*this, vertical({table({{"Pedido:", order_}, {"", creditSale_}, {"Descrição:", description_}}), status_,
                                 buttons()}));
    }

private:
    void log()
    {
        // An order of another branch is not found here and gets the same message as an unknown
        // number. The row found is handed whole to the log.
        const Cursor pedicli = query(ws, ws.nhEmpresa,
                                     {"select NUMPED, CODCLIE, RAZAOCLI, CGCCLI from PEDICLICAD"
                                      " where FILIAL = ? and NUMPED = ?",
                                      ws.branch.mFilUsua, order_.value().integer()});
        if (pedicli.isEmpty()) {
            aviso(ws, "Pedido nao cadastrado");
            return order_.focus();
        }
        // The checkbox alone decides the kind of event; the order is not asked whether it is a
        // credit sale. An empty description is passed on as it is.
        logOrcamentoCrediario(ws, pedicli, creditSale_.value().flag() ? OrderEvent::CreditSale : OrderEvent::Quote,
                              description_.trimmed());
        status_.setText("Evento registrado para o pedido " + QString::number(pedicli.integer("NUMPED")) + ".");
    }

    Editor order_{ws, 0, "99999999"};
    tcheckbox creditSale_{ws, "Venda a crediário"};
    Editor description_{ws};
    tlabel status_;
};

} // namespace

void openQuoteEventLog(Workstation& ws)
{
    QuoteEventLog{ws}.run();
}

} // namespace korvel
