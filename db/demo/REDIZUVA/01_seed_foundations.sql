-- The "seed" files hold what every store needs, whatever it sells; the others are the demo store.
--
-- OIDs:      up to 39999  fixed: the programs know them by number
--         40000 to 49999  the rest of the seed
--         50000 to 59999  the demo store
--         60000 to 99999  rows that nothing refers to by number, counted out by these scripts
--         from 100000     handed out to the programs
-- Dates are written 'yyyymmdd', which the server reads alike in every language.

insert into CONTROLAOID (ULTIMO, DELTA) values (100000, 100);

-- Object 7, "no object", so that a join over an empty reference keeps its row.
insert into ITEM (OID, NOME) values (7, 'Indeterminado');
insert into PAIS (OID, SIGLA) values (7, 'Indeterminado');
insert into PROVINCIA (OID, SIGLA) values (7, 'Indeterminado');
insert into CIDADE (OID) values (7);
insert into TPO (OID) values (7);
insert into FORMADEPAGAR (OID) values (7);
insert into UNIDADE (OID) values (7);
insert into TIPOPESQUISA (OID) values (7);
