#pragma once

// What the back office's start-up gives the note screens, for tests that run them without it: branch 01, a form of
// 20 item lines, codes without check digits and the newer tax situations.

#include "datalayer/sql/legacy_tables.h"
#include "noteentry/lines/note_screen.h"

namespace korvel::test {

inline void prepareNoteContext(Workstation& ws)
{
    ws.program.sistema = "kor";
    ws.company.mChaveMovim = "C";
    ws.company.mDvProduto = "N";
    ws.company.mnovalegis = "S";
    ws.company.mApuraIpi = "N";
    ws.branch.mFilUsua = "01";
    ws.branch.mDescMerc = ws.branch.mDescMerE = 20;
    ws.branch.mQuantItem = 10;
    ws.branch.mPaginaNF = "N";
    ws.branch.mPadEmisNF = "0";
    ws.branch.mServDifE = "N";
    ws.branch.mLinServ = "5";
    ws.branch.mTamDesPro = 35;
    ws.branch.nTamDescCM = 60;
    legacyTable(ws, "filiais.cad").locate("FILIAL", "01");
    mitemmene(ws).fill("  ", 21);
}

} // namespace korvel::test
