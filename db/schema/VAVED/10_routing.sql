-- The general database holds what all companies share. These two lists, loaded at start-up, tell
-- the data layer how to reach a legacy table. An entry matches a name that it begins with.

-- The legacy tables of this database; every other one lives in the company database.
create table TABELAS_COMUNS (
    NOME varchar(30) not null,
    primary key (NOME)
);

insert into TABELAS_COMUNS (NOME) values
    ('cadtextcad'), ('estadoscad'), ('forreemcad'), ('grupusucad'), ('inscsubcad'), ('listaprest'),
    ('logorcamento'), ('motdevocad'), ('motivoscad'), ('opcsistcad'), ('parametcad'),
    ('represecad'), ('tabrotecad'), ('tbativicad'), ('tbfinancad'), ('tipodepcad'), ('usuariocad');

-- The tables that grow with trade: opening one gives a blank template, not a copy of its rows.
-- Only the first seven letters are matched, so 'parametest' here would blank PARAMETCAD too.
-- Never list a table whose rows are read whole (states, messages, sellers, layouts).
create table TABELAS_SPT (
    NOME varchar(30) not null,
    primary key (NOME)
);

insert into TABELAS_SPT (NOME) values
    ('areaprecad'), ('basecalfat'), ('caditematf'), ('carvolufat'), ('cfoentrcad'), ('cfosaidcad'),
    ('complnffat'), ('conjcabcad'), ('entrclicad'), ('expediccad'), ('foraestfat'), ('fretpedcad'),
    ('histentcad'), ('itemclicad'), ('itemdepest'), ('itemfilest'), ('itemforcad'), ('itemhexcad'),
    ('itnfentcad'), ('itnfsaicad'), ('lancheccxa'), ('logopercad'), ('movimenatf'), ('nfentracad'),
    ('nfsaidacad'), ('ofertasest'), ('pediclicad'), ('pediforcad'), ('prevclicad'), ('prevforcad'),
    ('prodclicad'), ('prodconest'), ('prodgescad'), ('prodrefcad'), ('produtocad'), ('similarcad'),
    ('tablocacad'), ('texlivrfat'), ('vendasscad');

-- Listed so that opening it never copies the supervisors' passwords to a workstation.
insert into TABELAS_SPT (NOME) values ('senhvencad');

-- Views of the object model, listed so that their seven-letter names are completed with "Cad".
insert into TABELAS_SPT (NOME) values ('clientecad'), ('fornececad');
