-- The general database holds what all companies share. These two lists, loaded at start-up, tell
-- the data layer how to reach a legacy table. An entry matches a name that it begins with.

-- The legacy tables of this database; every other one lives in the company database.
CREATE TABLE TABELAS_COMUNS (
    NOME varchar(30) NOT NULL,
    PRIMARY KEY (NOME)
);

INSERT INTO TABELAS_COMUNS (NOME) VALUES
    ('cadtextcad'), ('estadoscad'), ('forreemcad'), ('grupusucad'), ('inscsubcad'), ('listaprest'),
    ('logorcamento'), ('motdevocad'), ('motivoscad'), ('opcsistcad'), ('parametcad'),
    ('represecad'), ('tabrotecad'), ('tbativicad'), ('tbfinancad'), ('tipodepcad'), ('usuariocad');

-- The tables that grow with trade: opening one gives a blank template, not a copy of its rows.
-- Only the first seven letters are matched, so 'parametest' here would blank PARAMETCAD too.
-- Never list a table whose rows are read whole (states, messages, sellers, layouts).
CREATE TABLE TABELAS_SPT (
    NOME varchar(30) NOT NULL,
    PRIMARY KEY (NOME)
);

INSERT INTO TABELAS_SPT (NOME) VALUES
    ('areaprecad'), ('basecalfat'), ('caditematf'), ('carvolufat'), ('cfoentrcad'), ('cfosaidcad'),
    ('complnffat'), ('conjcabcad'), ('entrclicad'), ('expediccad'), ('foraestfat'), ('fretpedcad'),
    ('histentcad'), ('itemclicad'), ('itemdepest'), ('itemfilest'), ('itemforcad'), ('itemhexcad'),
    ('itnfentcad'), ('itnfsaicad'), ('lancheccxa'), ('logopercad'), ('movimenatf'), ('nfentracad'),
    ('nfsaidacad'), ('ofertasest'), ('pediclicad'), ('pediforcad'), ('prevclicad'), ('prevforcad'),
    ('prodclicad'), ('prodconest'), ('prodgescad'), ('prodrefcad'), ('produtocad'), ('similarcad'),
    ('tablocacad'), ('texlivrfat'), ('vendasscad');

-- Listed so that opening it never copies the supervisors' passwords to a workstation.
INSERT INTO TABELAS_SPT (NOME) VALUES ('senhvencad');

-- Views of the object model, listed so that their seven-letter names are completed with "Cad".
INSERT INTO TABELAS_SPT (NOME) VALUES ('clientecad'), ('fornececad');
