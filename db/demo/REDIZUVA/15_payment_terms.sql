-- Payment conditions, the terms of titles, cards and financing, and the holidays.

insert into ITEM (OID, NOME) values
    (50501, 'À vista'),
    (50502, '30/60/90 dias'),
    (50503, '30 dias'),
    (50504, 'Entrada + 30/60 dias');

-- On term, a due date moves forward over weekends (1175) and holidays (1179).
insert into FORMADEPAGAR (OID, RFIMDESEMANA, RFERIADO) values
    (50501, 7,    7),
    (50502, 1175, 1179),
    (50503, 1175, 1179),
    (50504, 1175, 1179);

-- RTIPO is 1159 cash, 1160 down payment, 2311 on term; 1164 counts calendar days.
insert into PARCELA (OID, RFORMADEPAGAR, ORDEM, RTIPO, PERCENTUAL, DIAS, RTIPODEDIAS) values
    (66001, 50501, 1, 1159, 100, 0,  1164),
    (66002, 50502, 1, 2311, 0,   30, 1164),
    (66003, 50502, 2, 2311, 0,   60, 1164),
    (66004, 50502, 3, 2311, 0,   90, 1164),
    (66005, 50503, 1, 2311, 100, 30, 1164),
    (66006, 50504, 1, 1160, 40,  0,  1164),
    (66007, 50504, 2, 2311, 30,  30, 1164),
    (66008, 50504, 3, 2311, 30,  60, 1164);

insert into ADITIVO (OID, RITEM, RDEFINICAO, NVALOR) values
    (66101, 11828, 22735, 50611), -- a duplicate bears interest
    (66102, 11828, 22736, 2),     -- of 2 % a month,
    (66103, 50601, 22735, 50611), -- a bank slip
    (66104, 50601, 22736, 3),     -- of 3 %
    (66105, 50301, 16432, 2),     -- the card costs 2 % on a single payment,
    (66106, 50301, 19749, 3),     -- 3 % on instalments,
    (66107, 50301, 19752, 0),     -- and nothing per ticket;
    (66108, 50301, 19753, 30),    -- it pays after 30 days,
    (66109, 50301, 16433, 30),    -- and instalments every 30 days
    (66110, 50302, 16433, 30);    -- the finance company pays after 30 days
insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values
    (66201, 1,     16265, 'S'), -- sales offer every payment condition
    (66202, 50601, 23844, 'S'), -- this document type is printed as a bank slip
    (66203, 50301, 19754, 'N'), -- the card counts from any day
    (66204, 50301, 19755, 'S'); -- and pays on working days

-- The finance company's booklet: six instalments, the first after 30 days, paid into the store's account.
insert into ITEM (OID, NOME) values (50511, 'Carnê Jatobá');
insert into PLANODEPAGAMENTO (OID, RFINANCEIRA, RTIPODEDOCUMENTO, PROPRIO) values (50511, 50302, 21519, 0);
insert into PARCELAPLANO (OID, RPLANODEPAGAMENTO, QUANTIDADE) values (50512, 50511, 6);
insert into CARENCIAPARCELA (OID, RPARCELAPLANO, DIAS) values (50513, 50512, 30);
insert into ADITIVOFAIXA (OID, RITEM, RFILIAL, RPESSOA) values
    (66301, 50302, 50011, 50035),
    (66302, 50302, 50012, 50035);

-- The city's calendar stands under the national one. Only the holidays on fixed days are listed.
insert into ITEM (OID, NOME) values
    (50901, 'Feriados nacionais'),
    (50902, 'Feriados de Belo Horizonte');
insert into CALENDARIO (OID, RSUPER) values
    (50901, 7),
    (50902, 50901);

create table #FERIADO (N int identity(1,1), RCALENDARIO int, MESDIA char(4));
insert into #FERIADO (RCALENDARIO, MESDIA) values
    (50901, '0101'), -- Confraternização Universal
    (50901, '0421'), -- Tiradentes
    (50901, '0501'), -- Dia do Trabalho
    (50901, '0907'), -- Independência
    (50901, '1012'), -- Nossa Senhora Aparecida
    (50901, '1102'), -- Finados
    (50901, '1115'), -- Proclamação da República
    (50901, '1120'), -- Consciência Negra
    (50901, '1225'), -- Natal
    (50902, '0815'), -- Assunção
    (50902, '1208'); -- Imaculada Conceição
create table #ANO (N int identity(1,1), ANO char(4));
insert into #ANO (ANO) values ('2025'), ('2026'), ('2027'), ('2028'), ('2029'), ('2030');

insert into DIADIFERENTE (OID, RCALENDARIO, DATA)
select 67000 + 20 * a.N + f.N, f.RCALENDARIO, cast(a.ANO + f.MESDIA as datetime) from #ANO a, #FERIADO f;
drop table #FERIADO;
drop table #ANO;
