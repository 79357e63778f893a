/*
 * Old screens get their year tolerance, date correction and free file names here. `CriaAnoTol`
 * makes sure that `ws.program.mAnoTol` is above 0, and both forms of `Bug2000` read it, so it must
 * be set before they are called. The form's version finds the field and leaves the arithmetic to
 * the other.
 */
#include "shell/back_office/old_screens.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "framework/protocol/form.h"
#include "framework/protocol/form_stack.h"
#include "shell/context/common_steps.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace korvel {

void CriaAnoTol(Workstation& ws)
{
    Cursor& paramet = ws.areas["paramet"];
    ws.program.mAnoTol = yearToleranceOf(paramet);
    // A `paramet` without the column yields 10 and returns here too, with no notice and no update.
    if (ws.program.mAnoTol > 0)
        return;

    ws.component<Keyboard>().clear();
    aviso(ws, "Caro Usuário\r"
              "Você está recebendo a versão do KORVEL II ANO 2000. Houve várias implementações, dentre elas, o "
              "tratamento de datas para o ano 2000. É necessário que você informe uma única vez o ano de tolerância a "
              "ser considerado para atualização das datas dos registros.\r"
              "Exemplo: ano de tolerância = 20 \r"
              "         Todas as datas em que o ano estiver entre 00 e "
              "         20 o  sistema irá considerar entre 2000 e 2020 \r"
              "Obs: O Ano poderá ser alterado nos Parâmetros Gerais.");
    ws.program.mAnoTol = defaultYearTolerance;
    paramet.set("ANOTOL", defaultYearTolerance);
    // The condition spares a tolerance that the server's row has received in the meantime.
    update(ws, ws.nh, "PARAMETCAD", {{"ANOTOL", defaultYearTolerance}}, "ANOTOL is null or ANOTOL <= 0");
}

Date Bug2000(const Workstation& ws, Date date)
{
    // The century is dropped: with a tolerance of 10, 1907 gives 7 and becomes 2007, while 1995
    // gives 95 and stays.
    const int shortYear = date.year() % 100;
    return !date.isEmpty() && shortYear < ws.program.mAnoTol ? Date{2000 + shortYear, date.month(), date.day()} : date;
}

bool Bug2000(Workstation& ws)
{
    const tform* form = ws.component<FormStack>().activeForm();
    Field* field = form ? form->currentField() : nullptr;
    if (field && field->value().type() == Value::Type::Date)
        field->setValue(Bug2000(ws, field->value().date()));
    return true;
}

QString FileTmp(const Workstation& ws, const QString& name)
{
    const QString asked = name.trimmed();
    // The last 12 characters count as name, point and extension: `tmp\RELAT001.TXT` leaves `tmp\`.
    // The floor of 0 matters because `left` returns the whole text for a negative length.
    const QString folder = asked.left(std::max<qsizetype>(0, asked.size() - 12));
    QString free = asked;
    while (QFileInfo::exists(ws.path(free)))
        free = folder + StrZero(QRandomGenerator::global()->bounded(100'000'000), 8) + asked.right(4);
    return free;
}

} // namespace korvel
