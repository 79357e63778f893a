-- The logins, both with the password "demo".

insert into ITEM (OID, NOME) values
    (1,     'ADMIN'),
    (50021, 'CAIXA');
insert into USUARIO (OID, SENHA) values
    (1,     'EYUDPYANYX'),
    (50021, 'BCPNHDFSDP');

-- Both start in the head office (10449); only ADMIN may also work in Campinas.
insert into UTILIZACAO (OID, RITEM, RUTILIZADO, RUNIDADE) values
    (64101, 1,     50011, 10449),
    (64102, 1,     50012, 7),
    (64103, 50021, 50011, 10449);

-- Their cash box.
insert into ADITIVO (OID, RITEM, RDEFINICAO, NVALOR) values
    (64111, 1,     16139, 50031),
    (64112, 50021, 16139, 50031);
