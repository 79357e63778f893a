-- Entry invoices: purchases, returns, transfers and the store's own entry notes.

-- The header. The entry of a transfer has the same NUMORD as its exit invoice.
CREATE TABLE NFENTRACAD (
    NUMORD         int           NOT NULL,
    FILIAL         char(2)       DEFAULT ' ',
    NUMNOTA        char(13)      DEFAULT ' ',
    SERIE          char(4)       DEFAULT ' ',
    DTEMIS         datetime      NULL,
    DTCHEG         datetime      NULL,        -- arrival
    DTCANCEL       datetime      NULL,
    TPO            char(30)      DEFAULT ' ', -- operation type
    CFO            char(4)       DEFAULT ' ',
    CODNATOP       int           DEFAULT 0,
    ESPDOC         char(2)       DEFAULT ' ',
    TIPONF         char(2)       DEFAULT ' ', -- 13 entry note, 17 cancelled
    MODELONF       char(2)       DEFAULT ' ',
    CODFOR         int           DEFAULT 0,   -- OID of the supplier, or of the customer who returns
    ESTADO         char(2)       DEFAULT ' ', -- the sender's state
    FILTRANSF      varchar(3)    DEFAULT ' ', -- sending branch or deposit
    CONDPAG        int           DEFAULT 0,
    LOCALPORTA     int           DEFAULT 0,
    CONTA          int           DEFAULT 0,
    NUMPED         int           DEFAULT 0,
    NUMORDFIS      int           DEFAULT 0,   -- the note that a deposit note mirrors
    OIDDOCDEORIGEM int           DEFAULT 0,
    AVALIACAOREC   char(2)       DEFAULT ' ', -- the supplier's mark on receipt: RA, RC or RR
    SITLOTE        char(1)       DEFAULT ' ', -- 2 waits for labels, 3 waits for checking
    -- Progress, and the modules that take the note (1) or not (0).
    ATUALIZ        smallint      DEFAULT 0,   -- 1: posted; 0 while a transfer is in transit
    FLAGATUA       smallint      DEFAULT 0,
    EST            char(1)       DEFAULT ' ', -- stock moved: 0 none, 1 fiscal, 2 physical, 3 both
    INTEGRADO      smallint      DEFAULT 0,
    LIF            smallint      DEFAULT 0,
    CTB            smallint      DEFAULT 0,
    CXA            smallint      DEFAULT 0,
    FLU            smallint      DEFAULT 0,
    -- Values.
    VALCONTAB      numeric(15,2) DEFAULT 0,   -- the invoice's total
    DESCONTO       numeric(15,2) DEFAULT 0,
    VALFRETE       numeric(15,2) DEFAULT 0,
    DESPINCL       numeric(15,2) DEFAULT 0,   -- expenses included in the note
    DESPNINCL      numeric(15,2) DEFAULT 0,   -- expenses outside it
    VALENTRAD      numeric(15,2) DEFAULT 0,
    VALNFCHE       numeric(15,2) DEFAULT 0,
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM         numeric(9,4)  DEFAULT 0,
    BASEICM        numeric(15,2) DEFAULT 0,
    VALICM         numeric(15,2) DEFAULT 0,
    ALQICM2        numeric(9,4)  DEFAULT 0,
    BASEICM2       numeric(15,2) DEFAULT 0,
    VALICM2        numeric(15,2) DEFAULT 0,
    ALQICM3        numeric(9,4)  DEFAULT 0,
    BASEICM3       numeric(15,2) DEFAULT 0,
    VALICM3        numeric(15,2) DEFAULT 0,
    ALQICM4        numeric(9,4)  DEFAULT 0,
    BASEICM4       numeric(15,2) DEFAULT 0,
    VALICM4        numeric(15,2) DEFAULT 0,
    ALQICM5        numeric(9,4)  DEFAULT 0,
    BASEICM5       numeric(15,2) DEFAULT 0,
    VALICM5        numeric(15,2) DEFAULT 0,
    VALSEMICM      numeric(15,2) DEFAULT 0,   -- exempt from ICMS
    OUTRICM        numeric(15,2) DEFAULT 0,   -- "other" ICMS operations
    VALTRIBDIF     numeric(15,2) DEFAULT 0,   -- ICMS deferred or suspended
    BASESTRIB      numeric(15,2) DEFAULT 0,   -- tax substitution: base
    VALSUBSTRI     numeric(15,2) DEFAULT 0,   -- tax substitution: tax
    BASEIPI        numeric(15,2) DEFAULT 0,
    VALIPI         numeric(15,2) DEFAULT 0,
    VALSEMIPI      numeric(15,2) DEFAULT 0,   -- exempt from IPI
    OUTRIPI        numeric(15,2) DEFAULT 0,   -- "other" IPI operations
    IPIFRETE       numeric(15,2) DEFAULT 0,   -- IPI on the freight
    VRIPI          numeric(15,2) DEFAULT 0,
    VALCICM4       numeric(15,2) DEFAULT 0,
    VALISS         numeric(15,2) DEFAULT 0,
    -- Goods of others received for service.
    VALIDADE       smallint      DEFAULT 0,   -- days that they may stay
    SITPRODUTO     smallint      DEFAULT 0,   -- 1: all went back
    PRIMARY KEY (NUMORD)
);
CREATE INDEX IX_NFENTRACAD_NUMNOTA_SERIE ON NFENTRACAD (NUMNOTA, SERIE, CODFOR);
CREATE INDEX IX_NFENTRACAD_CODFOR_DTEMIS ON NFENTRACAD (CODFOR, DTEMIS);

-- The items.
CREATE TABLE ITNFENTCAD (
    NUMORD      int           NOT NULL,
    ITEM        char(5)       DEFAULT ' ', -- 00001, 00002...
    FILIAL      char(2)       DEFAULT ' ',
    NUMNOTA     char(13)      DEFAULT ' ',
    SERIE       char(4)       DEFAULT ' ',
    DTCHEG      datetime      NULL,
    NUMPED      int           DEFAULT 0,   -- purchase order
    CODPRO      char(5)       DEFAULT ' ',
    DV          char(1)       DEFAULT ' ',
    CODINTERNO  char(16)      DEFAULT ' ',
    UNIDADE     char(3)       DEFAULT ' ',
    QUANT       numeric(15,3) DEFAULT 0,
    FACONV      numeric(12,3) DEFAULT 0,
    PRECO       numeric(15,5) DEFAULT 0,
    PRECOTOTAL  numeric(15,2) DEFAULT 0,
    VALDESC     numeric(15,2) DEFAULT 0,
    CUSTVEN     numeric(15,5) DEFAULT 0,   -- unit cost; 0: to be worked out from the invoice
    CFO         char(4)       DEFAULT ' ',
    CT          char(3)       DEFAULT ' ', -- origin digit and tax situation
    CM          char(2)       DEFAULT ' ', -- fiscal message
    CF          char(4)       DEFAULT ' ', -- fiscal classification
    ALIQICMS    numeric(9,4)  DEFAULT 0,
    BASEICMS    numeric(9,4)  DEFAULT 0,   -- percent of the value that is the ICMS base
    ALIQIPI     numeric(9,4)  DEFAULT 0,
    VALORIPI    numeric(15,2) DEFAULT 0,
    VALSUBSTRI  numeric(15,2) DEFAULT 0,
    ATUAITEM    smallint      DEFAULT 0,   -- 1: moved stock
    ATUCUSTO    smallint      DEFAULT 0,
    EMISETIQ    char(1)       DEFAULT ' ',
    NUMORDDEV   int           DEFAULT 0,   -- a return: the exit line that sold the goods
    ITEMDEV     char(5)       DEFAULT ' ',
    NUMOS       varchar(20)   DEFAULT ' ', -- service order
    NUMORDSAIDA int           DEFAULT 0,   -- the exit line whose goods come back from service
    ITEMSAIDA   char(5)       DEFAULT ' '
);
CREATE INDEX IX_ITNFENTCAD_NUMORD_ITEM ON ITNFENTCAD (NUMORD, ITEM);
CREATE INDEX IX_ITNFENTCAD_CODPRO ON ITNFENTCAD (CODPRO);

-- The fiscal-book totals per CFOP. Two exit CFOPs of a transfer can give the same entry CFOP.
CREATE TABLE CFOENTRCAD (
    NUMORD     int           NOT NULL,
    CFO        char(4)       DEFAULT ' ',
    NUMNOTA    char(13)      DEFAULT ' ',
    SERIE      char(4)       DEFAULT ' ',
    CODFOR     int           DEFAULT 0,
    CODNATOP   int           DEFAULT 0,
    -- Five ICMS rate slots: rate, base and tax of each.
    ALQICM     numeric(9,4)  DEFAULT 0,
    BASEICM    numeric(15,2) DEFAULT 0,
    VALICM     numeric(15,2) DEFAULT 0,
    ALQICM2    numeric(9,4)  DEFAULT 0,
    BASEICM2   numeric(17,4) DEFAULT 0,
    VALICM2    numeric(15,2) DEFAULT 0,
    ALQICM3    numeric(9,4)  DEFAULT 0,
    BASEICM3   numeric(17,4) DEFAULT 0,
    VALICM3    numeric(15,2) DEFAULT 0,
    ALQICM4    numeric(9,4)  DEFAULT 0,
    BASEICM4   numeric(17,4) DEFAULT 0,
    VALICM4    numeric(15,2) DEFAULT 0,
    ALQICM5    numeric(9,4)  DEFAULT 0,
    BASEICM5   numeric(17,4) DEFAULT 0,
    VALICM5    numeric(15,2) DEFAULT 0,
    VALSEMICM  numeric(15,2) DEFAULT 0, -- exempt from ICMS
    OUTRICM    numeric(15,2) DEFAULT 0, -- "other" ICMS operations
    VALTRIBDIF numeric(15,2) DEFAULT 0, -- ICMS deferred or suspended
    BASESTRIB  numeric(15,2) DEFAULT 0, -- tax substitution: base
    VALSUBSTRI numeric(15,2) DEFAULT 0, -- tax substitution: tax
    BASEIPI    numeric(15,2) DEFAULT 0,
    VALIPI     numeric(15,2) DEFAULT 0,
    VALSEMIPI  numeric(15,2) DEFAULT 0, -- exempt from IPI
    OUTRIPI    numeric(15,2) DEFAULT 0, -- "other" IPI operations
    ALIQIPI    numeric(9,4)  DEFAULT 0
);
CREATE INDEX IX_CFOENTRCAD_NUMORD ON CFOENTRCAD (NUMORD);

-- Ties an other-entries note to the sale or return that it was made for.
CREATE TABLE COMPLEMENTONFENTRA (
    NUMORD        int NOT NULL,
    NUMORDNFVENDA int NOT NULL,
    PRIMARY KEY (NUMORD, NUMORDNFVENDA)
);
CREATE INDEX IX_COMPLEMENTONFENTRA_NUMORDNFVENDA ON COMPLEMENTONFENTRA (NUMORDNFVENDA);

-- The cost at which an entry line serves material requisitions.
CREATE TABLE ATENDEREQUISICAOVALOR (
    KVNUMORD            int           DEFAULT 0,
    KVITEM              char(5)       DEFAULT ' ',
    CODPRO              char(5)       DEFAULT ' ',
    QUANTIDADE          numeric(15,3) DEFAULT 0,
    QUANTIDADEUTILIZADA numeric(15,3) DEFAULT 0,
    VALOR               numeric(15,5) DEFAULT 0,
    DATA                datetime      NULL,
    NORMAL              smallint      DEFAULT 0  -- 0: the note moved only physical stock
);
CREATE INDEX IX_ATENDEREQUISICAOVALOR_KVNUMORD ON ATENDEREQUISICAOVALOR (KVNUMORD);
