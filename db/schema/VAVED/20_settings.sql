-- Settings of the whole installation, its modules and who may use them.

-- The general parameters: exactly one row.
create table PARAMETCAD (
    NUMORD     int         default 0,   -- last internal document number given out
    ANOTOL     smallint    default 0,   -- two-digit years below it are 20xx
    NDECPRUNIT smallint    default 0,   -- decimals of unit prices; 0 means 2
    CODPRECCUS char(10)    default ' ', -- the letters that stand for 0 to 9 in a coded cost
    ENTRDEFA   char(1)     default ' ', -- default delivery type: C, E or F
    NFFATURA   smallint    default 0,   -- 1: the invoice is also the bill
    NFSAIOBR   smallint    default 0,
    GERDUPSD   smallint    default 0,
    IMPORTA    smallint    default 0,
    PEDOUTRAS  char(1)     default ' ',
    NUMAUTFOR  char(1)     default ' ',
    NUMAUTCLI  char(1)     default ' ',
    COCGCCLI   char(1)     default ' ',
    COCGCFOR   char(1)     default ' ',
    -- Code structures: the levels of a hierarchical code, such as 99.99.999.
    ESTPRODUTO varchar(30) default ' ',
    ESTCENCUS  varchar(30) default ' ',
    ESTLOCAL   varchar(30) default ' ',
    ESTLOTACAO varchar(30) default ' ',
    ESTPLACON  varchar(30) default ' ',
    ESTTIPO    varchar(30) default ' ',
    ESTLOCPOR  varchar(30) default ' ',
    ESTRUFASB  varchar(30) default ' ',
    -- Text reports. Pitches, spacings and faces are expressions such as Chr(15).
    DISPSAIDA  char(1)     default ' ', -- default device: V screen, A file, P printer
    CARVER     char(1)     default ' ', -- vertical frame character
    CARHORIZ1  varchar(60) default ' ',
    CARHORIZ2  varchar(60) default ' ',
    CARHORIZ3  varchar(60) default ' ',
    CARHORIZ4  varchar(60) default ' ',
    CARHORIZ5  varchar(60) default ' ',
    CARHORIZ6  varchar(60) default ' ',
    CARVERT1   varchar(60) default ' ',
    CARVERT2   varchar(60) default ' ',
    CARVERT3   varchar(60) default ' ',
    CARLETRA1  varchar(60) default ' ',
    CARLETRA2  varchar(60) default ' ',
    CARLETRA3  varchar(60) default ' ',
    CARLETRA4  varchar(60) default ' ',
    DESLOCAVER smallint    default 0,
    DESLOCAHOR smallint    default 0,
    LINPAR     smallint    default 0,
    PONTVIRG   char(1)     default ' ',
    -- Keyboard and screen.
    ENTER      char(1)     default ' ', -- S: a full box waits for Enter or Tab
    BEEP       char(1)     default ' ',
    SETENTBRW  char(1)     default ' ',
    TAMBUFFER  smallint    default 0,   -- keys that the keyboard buffer holds
    TEMPOMEN   smallint    default 0,   -- seconds that a notice stays
    SEGESPRED  smallint    default 0,   -- attempts to open a table in use
    CORSTAND   varchar(10) default ' ',
    CORUNSEL   varchar(10) default ' ',
    CORENHANCE varchar(10) default ' ',
    CORBORDER  varchar(10) default ' ',
    CORBACK    varchar(10) default ' ',
    CORCABEC   varchar(10) default ' ',
    -- Accounting and cost centres: loaded at start-up for the modules that use them.
    CODREDUZ   char(5)     default ' ', -- last short account code given out
    CHAVEGER   char(1)     default ' ',
    CONSDOCCTB char(1)     default ' ',
    MATFILCUS  char(1)     default ' ',
    TIPOLCC    char(1)     default ' ',
    REGIME     char(1)     default ' ',
    ACUMIR     char(1)     default ' ',
    ANOFASB    char(4)     default ' ',
    DEXF       char(1)     default ' ',
    DEXC       char(1)     default ' ',
    ATUALCCUS  char(1)     default ' ',
    CENCUST    char(1)     default ' ',
    HISTCCU    char(1)     default ' ',
    RLCTBCCU   char(1)     default ' ',
    ULTDIA_CUS smallint    default 0,
    ULTMES_CUS smallint    default 0,
    ULTMES_OCC smallint    default 0,
    MOEDATRA   int         default 0,
    MOEDAORCCC int         default 0,
    MOEDA1     int         default 0,
    MOEDA2     int         default 0,
    MOEDA3     int         default 0,
    MOEDA4     int         default 0,
    MOEDA5     int         default 0,
    CORRIDODI  char(1)     default ' ',
    CORRIDOSE  char(1)     default ' ',
    CORRIDOQU  char(1)     default ' ',
    CORRIDOME  char(1)     default ' ',
    CORRIDOBI  char(1)     default ' ',
    CORRIDOTR  char(1)     default ' ',
    CORRIDOSS  char(1)     default ' ',
    CORRIDOAN  char(1)     default ' ',
    CORRIDOLI  char(1)     default ' ',
    ATUAL1     char(1)     default ' ',
    ATUAL2     char(1)     default ' ',
    ATUAL3     char(1)     default ' ',
    ATUAL4     char(1)     default ' ',
    ATUAL5     char(1)     default ' ',
    ATUAL6     char(1)     default ' ',
    ATUAL7     char(1)     default ' ',
    ATUAL8     char(1)     default ' ',
    ATUAL9     char(1)     default ' ',
    ATUAL10    char(1)     default ' ',
    ATUAL11    char(1)     default ' ',
    ATUAL12    char(1)     default ' '
);

-- The installed modules (option '0') and their licensed options.
create table OPCSISTCAD (
    CODSIS    char(3)     not null,
    CODOPC    char(5)     not null,
    DESCRICAO varchar(40) default ' ',
    primary key (CODSIS, CODOPC)
);

-- The permission group of each user.
create table USUARIOCAD (
    LOGIN    int      not null, -- OID of the user
    GRUPOUSU char(20) default ' ',
    primary key (LOGIN)
);

-- What a group may do in a module.
create table GRUPUSUCAD (
    GRUPO   char(20) not null,
    CODSIS  char(3)  not null,
    PERMSIS char(1)  default ' ', -- N: the module is closed to the group
    -- One digit per menu item: 0 nothing, 1 look, 2 also add and alter, 3 also delete.
    PERMREL char(30) default ' ',
    PERMCON char(30) default ' ',
    PERMMOV char(30) default ' ',
    PERMCAD char(30) default ' ',
    PERMTAB char(30) default ' ',
    PERMUTI char(30) default ' ',
    -- Integrity markers: the digest of each menu group's label. A wrong one zeroes its string.
    SREL    char(4)  default ' ',
    SCON    char(4)  default ' ',
    SMOV    char(4)  default ' ',
    SCAD    char(4)  default ' ',
    STAB    char(4)  default ' ',
    SUTI    char(4)  default ' ',
    primary key (GRUPO, CODSIS)
);

-- Events of quotes and credit sales.
create table LOGORCAMENTO (
    NUMPED    int           default 0,
    TIPO      char(3)       default ' ', -- ORC quote, CRE credit sale
    CODCLIE   int           default 0,
    RAZAOCLI  varchar(254)  default ' ',
    CGC       varchar(20)   default ' ',
    USUARIO   int           default 0,
    DATA      datetime      null,
    DESCRICAO varchar(2000) default ' '
);
