-- Entry invoices: purchases, returns, transfers and the store's own entry notes.

-- The header. The entry of a transfer has the same NUMORD as its exit invoice.
create table NFENTRACAD (
    NUMORD         int           not null,
    FILIAL         char(2)       default ' ',
    NUMNOTA        char(13)      default ' ',
    SERIE          char(4)       default ' ',
    DTEMIS         datetime      null,
    DTCHEG         datetime      null,        -- arrival
    DTCANCEL       datetime      null,
    TPO            char(30)      default ' ', -- operation type
    CFO            char(4)       default ' ',
    CODNATOP       int           default 0,
    ESPDOC         char(2)       default ' ',
    TIPONF         char(2)       default ' ', -- 13 entry note, 17 cancelled
    MODELONF       char(2)       default ' ',
    CODFOR         int           default 0,   -- OID of the supplier, or of the customer who returns
    ESTADO         char(2)       default ' ', -- the sender's state
    FILTRANSF      varchar(3)    default ' ', -- sending branch or deposit
    CONDPAG        int           default 0,
    LOCALPORTA     int           default 0,
    CONTA          int           default 0,
    NUMPED         int           default 0,
    NUMORDFIS      int           default 0,   -- the note that a deposit note mirrors
    OIDDOCDEORIGEM int           default 0,
    AVALIACAOREC   char(2)       default ' ', -- the supplier's mark on receipt: RA, RC or RR
    SITLOTE        char(1)       default ' ', -- 2 waits for labels, 3 waits for checking
    -- Progress, and the modules that take the note (1) or not (0).
    ATUALIZ        smallint      default 0,   -- 1: posted; 0 while a transfer is in transit
    FLAGATUA       smallint      default 0,
    EST            char(1)       default ' ', -- stock moved: 0 none, 1 fiscal, 2 physical, 3 both
    INTEGRADO      smallint      default 0,
    LIF            smallint      default 0,
    CTB            smallint      default 0,
    CXA            smallint      default 0,
    FLU            smallint      default 0,
    -- Values.
    VALCONTAB      numeric(15,2) default 0,   -- the invoice's total
    DESCONTO       numeric(15,2) default 0,
    VALFRETE       numeric(15,2) default 0,
    DESPINCL       numeric(15,2) default 0,   -- expenses included in the note
    DESPNINCL      numeric(15,2) default 0,   -- expenses outside it
    VALENTRAD      numeric(15,2) default 0,
    VALNFCHE       numeric(15,2) default 0,
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM         numeric(9,4)  default 0,
    BASEICM        numeric(15,2) default 0,
    VALICM         numeric(15,2) default 0,
    ALQICM2        numeric(9,4)  default 0,
    BASEICM2       numeric(15,2) default 0,
    VALICM2        numeric(15,2) default 0,
    ALQICM3        numeric(9,4)  default 0,
    BASEICM3       numeric(15,2) default 0,
    VALICM3        numeric(15,2) default 0,
    ALQICM4        numeric(9,4)  default 0,
    BASEICM4       numeric(15,2) default 0,
    VALICM4        numeric(15,2) default 0,
    ALQICM5        numeric(9,4)  default 0,
    BASEICM5       numeric(15,2) default 0,
    VALICM5        numeric(15,2) default 0,
    VALSEMICM      numeric(15,2) default 0,   -- exempt from ICMS
    OUTRICM        numeric(15,2) default 0,   -- "other" ICMS operations
    VALTRIBDIF     numeric(15,2) default 0,   -- ICMS deferred or suspended
    BASESTRIB      numeric(15,2) default 0,   -- tax substitution: base
    VALSUBSTRI     numeric(15,2) default 0,   -- tax substitution: tax
    BASEIPI        numeric(15,2) default 0,
    VALIPI         numeric(15,2) default 0,
    VALSEMIPI      numeric(15,2) default 0,   -- exempt from IPI
    OUTRIPI        numeric(15,2) default 0,   -- "other" IPI operations
    IPIFRETE       numeric(15,2) default 0,   -- IPI on the freight
    VRIPI          numeric(15,2) default 0,
    VALCICM4       numeric(15,2) default 0,
    VALISS         numeric(15,2) default 0,
    -- Goods of others received for service.
    VALIDADE       smallint      default 0,   -- days that they may stay
    SITPRODUTO     smallint      default 0,   -- 1: all went back
    primary key (NUMORD)
);
create index IX_NFENTRACAD_NUMNOTA_SERIE on NFENTRACAD (NUMNOTA, SERIE, CODFOR);
create index IX_NFENTRACAD_CODFOR_DTEMIS on NFENTRACAD (CODFOR, DTEMIS);

-- The items.
create table ITNFENTCAD (
    NUMORD      int           not null,
    ITEM        char(5)       default ' ', -- 00001, 00002...
    FILIAL      char(2)       default ' ',
    NUMNOTA     char(13)      default ' ',
    SERIE       char(4)       default ' ',
    DTCHEG      datetime      null,
    NUMPED      int           default 0,   -- purchase order
    CODPRO      char(5)       default ' ',
    DV          char(1)       default ' ',
    CODINTERNO  char(16)      default ' ',
    UNIDADE     char(3)       default ' ',
    QUANT       numeric(15,3) default 0,
    FACONV      numeric(12,3) default 0,
    PRECO       numeric(15,5) default 0,
    PRECOTOTAL  numeric(15,2) default 0,
    VALDESC     numeric(15,2) default 0,
    CUSTVEN     numeric(15,5) default 0,   -- unit cost; 0: to be worked out from the invoice
    CFO         char(4)       default ' ',
    CT          char(3)       default ' ', -- origin digit and tax situation
    CM          char(2)       default ' ', -- fiscal message
    CF          char(4)       default ' ', -- fiscal classification
    ALIQICMS    numeric(9,4)  default 0,
    BASEICMS    numeric(9,4)  default 0,   -- percent of the value that is the ICMS base
    ALIQIPI     numeric(9,4)  default 0,
    VALORIPI    numeric(15,2) default 0,
    VALSUBSTRI  numeric(15,2) default 0,
    ATUAITEM    smallint      default 0,   -- 1: moved stock
    ATUCUSTO    smallint      default 0,
    MESCOMPRA   smallint      default 0,   -- 1: booked as a purchase, at the cost CUSTOMES (RMA, adjustment)
    CUSTOMES    numeric(15,5) default 0,
    EMISETIQ    char(1)       default ' ',
    NUMORDDEV   int           default 0,   -- a return: the exit line that sold the goods
    ITEMDEV     char(5)       default ' ',
    NUMOS       varchar(20)   default ' ', -- service order
    NUMORDSAIDA int           default 0,   -- the exit line whose goods come back from service
    ITEMSAIDA   char(5)       default ' '
);
create index IX_ITNFENTCAD_NUMORD_ITEM on ITNFENTCAD (NUMORD, ITEM);
create index IX_ITNFENTCAD_CODPRO on ITNFENTCAD (CODPRO);

-- The fiscal-book totals per CFOP. Two exit CFOPs of a transfer can give the same entry CFOP.
create table CFOENTRCAD (
    NUMORD     int           not null,
    CFO        char(4)       default ' ',
    NUMNOTA    char(13)      default ' ',
    SERIE      char(4)       default ' ',
    CODFOR     int           default 0,
    CODNATOP   int           default 0,
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM     numeric(9,4)  default 0,
    BASEICM    numeric(15,2) default 0,
    VALICM     numeric(15,2) default 0,
    ALQICM2    numeric(9,4)  default 0,
    BASEICM2   numeric(17,4) default 0,
    VALICM2    numeric(15,2) default 0,
    ALQICM3    numeric(9,4)  default 0,
    BASEICM3   numeric(17,4) default 0,
    VALICM3    numeric(15,2) default 0,
    ALQICM4    numeric(9,4)  default 0,
    BASEICM4   numeric(17,4) default 0,
    VALICM4    numeric(15,2) default 0,
    ALQICM5    numeric(9,4)  default 0,
    BASEICM5   numeric(17,4) default 0,
    VALICM5    numeric(15,2) default 0,
    VALSEMICM  numeric(15,2) default 0, -- exempt from ICMS
    OUTRICM    numeric(15,2) default 0, -- "other" ICMS operations
    VALTRIBDIF numeric(15,2) default 0, -- ICMS deferred or suspended
    BASESTRIB  numeric(15,2) default 0, -- tax substitution: base
    VALSUBSTRI numeric(15,2) default 0, -- tax substitution: tax
    BASEIPI    numeric(15,2) default 0,
    VALIPI     numeric(15,2) default 0,
    VALSEMIPI  numeric(15,2) default 0, -- exempt from IPI
    OUTRIPI    numeric(15,2) default 0, -- "other" IPI operations
    ALIQIPI    numeric(9,4)  default 0
);
create index IX_CFOENTRCAD_NUMORD on CFOENTRCAD (NUMORD);

-- Ties an other-entries note to the sale or return that it was made for.
create table COMPLEMENTONFENTRA (
    NUMORD        int not null,
    NUMORDNFVENDA int not null,
    primary key (NUMORD, NUMORDNFVENDA)
);
create index IX_COMPLEMENTONFENTRA_NUMORDNFVENDA on COMPLEMENTONFENTRA (NUMORDNFVENDA);

-- The cost at which an entry line serves material requisitions.
create table ATENDEREQUISICAOVALOR (
    KVNUMORD            int           default 0,
    KVITEM              char(5)       default ' ',
    CODPRO              char(5)       default ' ',
    QUANTIDADE          numeric(15,3) default 0,
    QUANTIDADEUTILIZADA numeric(15,3) default 0,
    VALOR               numeric(15,5) default 0,
    DATA                datetime      null,
    NORMAL              smallint      default 0  -- 0: the note moved only physical stock
);
create index IX_ATENDEREQUISICAOVALOR_KVNUMORD on ATENDEREQUISICAOVALOR (KVNUMORD);
