-- The pre-printed slip of Banco das Gerais: 80 columns by 17 lines, and one line to the next slip, so that four
-- fill a form of 12 inches. Each field has: printed, caption, line, column, width.

insert into FORBOLECAD (CODBAN, NUMCOL_BOL, NUMCOL_ENT, NUMLIN_BOL, NUMLIN_ENT) values (50033, 80, 0, 17, 2);

update FORBOLECAD set
    SN_NOMAGE  = 'S', TI_NOMAGE  = ' ',            LI_NOMAGE  = 2,  CO_NOMAGE  = 2,  TM_NOMAGE  = 50,
    SN_DTVENC  = 'S', TI_DTVENC  = ' ',            LI_DTVENC  = 2,  CO_DTVENC  = 72, TM_DTVENC  = 8,
    SN_DTEMIS  = 'S', TI_DTEMIS  = ' ',            LI_DTEMIS  = 4,  CO_DTEMIS  = 2,  TM_DTEMIS  = 8,
    SN_NUMDUP  = 'S', TI_NUMDUP  = ' ',            LI_NUMDUP  = 4,  CO_NUMDUP  = 16, TM_NUMDUP  = 20,
    SN_SIMB    = 'S', TI_SIMB    = ' ',            LI_SIMB    = 6,  CO_SIMB    = 16, TM_SIMB    = 4,
    SN_VALDUP  = 'S', TI_VALDUP  = ' ',            LI_VALDUP  = 6,  CO_VALDUP  = 66, TM_VALDUP  = 14,
    SN_JURMEN  = 'S', TI_JURMEN  = 'Juros ao mês:',LI_JURMEN  = 8,  CO_JURMEN  = 2,  TM_JURMEN  = 8,
    SN_VALJUR  = 'S', TI_VALJUR  = 'Por dia:',     LI_VALJUR  = 8,  CO_VALJUR  = 28, TM_VALJUR  = 9,
    SN_OBSBOL1 = 'S',                              LI_OBSBOL1 = 9,  CO_OBSBOL1 = 2,  TM_OBSBOL1 = 60,
    SN_OBSBOL2 = 'S',                              LI_OBSBOL2 = 10, CO_OBSBOL2 = 2,  TM_OBSBOL2 = 60,
    SN_OBSBOL3 = 'S',                              LI_OBSBOL3 = 11, CO_OBSBOL3 = 2,  TM_OBSBOL3 = 60,
    SN_OBSBOL4 = 'S',                              LI_OBSBOL4 = 12, CO_OBSBOL4 = 2,  TM_OBSBOL4 = 60,
    SN_OBSBOL5 = 'S',                              LI_OBSBOL5 = 13, CO_OBSBOL5 = 2,  TM_OBSBOL5 = 60,
    SN_RAZSOC  = 'S', TI_RAZSOC  = ' ',            LI_RAZSOC  = 15, CO_RAZSOC  = 2,  TM_RAZSOC  = 50,
    SN_CGC     = 'S', TI_CGC     = 'Documento',    LI_CGC     = 15, CO_CGC     = 54, TM_CGC     = 18,
    SN_ENDERE  = 'S', TI_ENDERE  = ' ',            LI_ENDERE  = 16, CO_ENDERE  = 2,  TM_ENDERE  = 50,
    SN_BAIRRO  = 'S', TI_BAIRRO  = ' ',            LI_BAIRRO  = 16, CO_BAIRRO  = 54, TM_BAIRRO  = 26,
    SN_CEP     = 'S', TI_CEP     = ' ',            LI_CEP     = 17, CO_CEP     = 2,  TM_CEP     = 9,
    SN_CIDADE  = 'S', TI_CIDADE  = ' ',            LI_CIDADE  = 17, CO_CIDADE  = 13, TM_CIDADE  = 30,
    SN_ESTADO  = 'S', TI_ESTADO  = ' ',            LI_ESTADO  = 17, CO_ESTADO  = 45, TM_ESTADO  = 2,
    SN_TELCLIE = 'S', TI_TELCLIE = 'Fone:',        LI_TELCLIE = 17, CO_TELCLIE = 54, TM_TELCLIE = 20
where CODBAN = 50033;
