-- Settings of the whole installation, its modules and who may use them.

-- The general parameters: exactly one row.
CREATE TABLE PARAMETCAD (
    NUMORD     int         DEFAULT 0,   -- last internal document number given out
    ANOTOL     smallint    DEFAULT 0,   -- two-digit years below it are 20xx
    NDECPRUNIT smallint    DEFAULT 0,   -- decimals of unit prices; 0 means 2
    CODPRECCUS char(10)    DEFAULT ' ', -- the letters that stand for 0 to 9 in a coded cost
    ENTRDEFA   char(1)     DEFAULT ' ', -- default delivery type: C, E or F
    NFFATURA   smallint    DEFAULT 0,   -- 1: the invoice is also the bill
    NFSAIOBR   smallint    DEFAULT 0,
    GERDUPSD   smallint    DEFAULT 0,
    IMPORTA    smallint    DEFAULT 0,
    PEDOUTRAS  char(1)     DEFAULT ' ',
    NUMAUTFOR  char(1)     DEFAULT ' ',
    NUMAUTCLI  char(1)     DEFAULT ' ',
    COCGCCLI   char(1)     DEFAULT ' ',
    COCGCFOR   char(1)     DEFAULT ' ',
    -- Code structures: the levels of a hierarchical code, such as 99.99.999.
    ESTPRODUTO varchar(30) DEFAULT ' ',
    ESTCENCUS  varchar(30) DEFAULT ' ',
    ESTLOCAL   varchar(30) DEFAULT ' ',
    ESTLOTACAO varchar(30) DEFAULT ' ',
    ESTPLACON  varchar(30) DEFAULT ' ',
    ESTTIPO    varchar(30) DEFAULT ' ',
    ESTLOCPOR  varchar(30) DEFAULT ' ',
    ESTRUFASB  varchar(30) DEFAULT ' ',
    -- Text reports. Pitches, spacings and faces are expressions such as Chr(15).
    DISPSAIDA  char(1)     DEFAULT ' ', -- default device: V screen, A file, P printer
    CARVER     char(1)     DEFAULT ' ', -- vertical frame character
    CARHORIZ1  varchar(60) DEFAULT ' ',
    CARHORIZ2  varchar(60) DEFAULT ' ',
    CARHORIZ3  varchar(60) DEFAULT ' ',
    CARHORIZ4  varchar(60) DEFAULT ' ',
    CARHORIZ5  varchar(60) DEFAULT ' ',
    CARHORIZ6  varchar(60) DEFAULT ' ',
    CARVERT1   varchar(60) DEFAULT ' ',
    CARVERT2   varchar(60) DEFAULT ' ',
    CARVERT3   varchar(60) DEFAULT ' ',
    CARLETRA1  varchar(60) DEFAULT ' ',
    CARLETRA2  varchar(60) DEFAULT ' ',
    CARLETRA3  varchar(60) DEFAULT ' ',
    CARLETRA4  varchar(60) DEFAULT ' ',
    DESLOCAVER smallint    DEFAULT 0,
    DESLOCAHOR smallint    DEFAULT 0,
    LINPAR     smallint    DEFAULT 0,
    PONTVIRG   char(1)     DEFAULT ' ',
    -- Keyboard and screen.
    ENTER      char(1)     DEFAULT ' ', -- S: a full box waits for Enter or Tab
    BEEP       char(1)     DEFAULT ' ',
    SETENTBRW  char(1)     DEFAULT ' ',
    TAMBUFFER  smallint    DEFAULT 0,   -- keys that the keyboard buffer holds
    TEMPOMEN   smallint    DEFAULT 0,   -- seconds that a notice stays
    SEGESPRED  smallint    DEFAULT 0,   -- attempts to open a table in use
    CORSTAND   varchar(10) DEFAULT ' ',
    CORUNSEL   varchar(10) DEFAULT ' ',
    CORENHANCE varchar(10) DEFAULT ' ',
    CORBORDER  varchar(10) DEFAULT ' ',
    CORBACK    varchar(10) DEFAULT ' ',
    CORCABEC   varchar(10) DEFAULT ' ',
    -- Accounting and cost centres: loaded at start-up for the modules that use them.
    CODREDUZ   char(5)     DEFAULT ' ', -- last short account code given out
    CHAVEGER   char(1)     DEFAULT ' ',
    CONSDOCCTB char(1)     DEFAULT ' ',
    MATFILCUS  char(1)     DEFAULT ' ',
    TIPOLCC    char(1)     DEFAULT ' ',
    REGIME     char(1)     DEFAULT ' ',
    ACUMIR     char(1)     DEFAULT ' ',
    ANOFASB    char(4)     DEFAULT ' ',
    DEXF       char(1)     DEFAULT ' ',
    DEXC       char(1)     DEFAULT ' ',
    ATUALCCUS  char(1)     DEFAULT ' ',
    CENCUST    char(1)     DEFAULT ' ',
    HISTCCU    char(1)     DEFAULT ' ',
    RLCTBCCU   char(1)     DEFAULT ' ',
    ULTDIA_CUS smallint    DEFAULT 0,
    ULTMES_CUS smallint    DEFAULT 0,
    ULTMES_OCC smallint    DEFAULT 0,
    MOEDATRA   int         DEFAULT 0,
    MOEDAORCCC int         DEFAULT 0,
    MOEDA1     int         DEFAULT 0,
    MOEDA2     int         DEFAULT 0,
    MOEDA3     int         DEFAULT 0,
    MOEDA4     int         DEFAULT 0,
    MOEDA5     int         DEFAULT 0,
    CORRIDODI  char(1)     DEFAULT ' ',
    CORRIDOSE  char(1)     DEFAULT ' ',
    CORRIDOQU  char(1)     DEFAULT ' ',
    CORRIDOME  char(1)     DEFAULT ' ',
    CORRIDOBI  char(1)     DEFAULT ' ',
    CORRIDOTR  char(1)     DEFAULT ' ',
    CORRIDOSS  char(1)     DEFAULT ' ',
    CORRIDOAN  char(1)     DEFAULT ' ',
    CORRIDOLI  char(1)     DEFAULT ' ',
    ATUAL1     char(1)     DEFAULT ' ',
    ATUAL2     char(1)     DEFAULT ' ',
    ATUAL3     char(1)     DEFAULT ' ',
    ATUAL4     char(1)     DEFAULT ' ',
    ATUAL5     char(1)     DEFAULT ' ',
    ATUAL6     char(1)     DEFAULT ' ',
    ATUAL7     char(1)     DEFAULT ' ',
    ATUAL8     char(1)     DEFAULT ' ',
    ATUAL9     char(1)     DEFAULT ' ',
    ATUAL10    char(1)     DEFAULT ' ',
    ATUAL11    char(1)     DEFAULT ' ',
    ATUAL12    char(1)     DEFAULT ' '
);

-- The installed modules (option '0') and their licensed options.
CREATE TABLE OPCSISTCAD (
    CODSIS    char(3)     NOT NULL,
    CODOPC    char(5)     NOT NULL,
    DESCRICAO varchar(40) DEFAULT ' ',
    PRIMARY KEY (CODSIS, CODOPC)
);

-- The permission group of each user.
CREATE TABLE USUARIOCAD (
    LOGIN    int      NOT NULL, -- OID of the user
    GRUPOUSU char(20) DEFAULT ' ',
    PRIMARY KEY (LOGIN)
);

-- What a group may do in a module.
CREATE TABLE GRUPUSUCAD (
    GRUPO   char(20) NOT NULL,
    CODSIS  char(3)  NOT NULL,
    PERMSIS char(1)  DEFAULT ' ', -- N: the module is closed to the group
    -- One digit per menu item: 0 nothing, 1 look, 2 also add and alter, 3 also delete.
    PERMREL char(30) DEFAULT ' ',
    PERMCON char(30) DEFAULT ' ',
    PERMMOV char(30) DEFAULT ' ',
    PERMCAD char(30) DEFAULT ' ',
    PERMTAB char(30) DEFAULT ' ',
    PERMUTI char(30) DEFAULT ' ',
    -- Integrity markers: the digest of each menu group's label. A wrong one zeroes its string.
    SREL    char(4)  DEFAULT ' ',
    SCON    char(4)  DEFAULT ' ',
    SMOV    char(4)  DEFAULT ' ',
    SCAD    char(4)  DEFAULT ' ',
    STAB    char(4)  DEFAULT ' ',
    SUTI    char(4)  DEFAULT ' ',
    PRIMARY KEY (GRUPO, CODSIS)
);

-- Events of quotes and credit sales.
CREATE TABLE LOGORCAMENTO (
    NUMPED    int           DEFAULT 0,
    TIPO      char(3)       DEFAULT ' ', -- ORC quote, CRE credit sale
    CODCLIE   int           DEFAULT 0,
    RAZAOCLI  varchar(254)  DEFAULT ' ',
    CGC       varchar(20)   DEFAULT ' ',
    USUARIO   int           DEFAULT 0,
    DATA      datetime      NULL,
    DESCRICAO varchar(2000) DEFAULT ' '
);
