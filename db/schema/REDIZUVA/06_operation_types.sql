-- Operation types (TPO): what a note is for, and so what it does to stock, books and accounts.

-- A type in the tree; RESCOPO is its parent. The first digit of HIERARQUIANUMERO tells the kind (2 is a sale).
create table TPO (
    OID               int         primary key,
    HIERARQUIANUMERO  varchar(30) default '',
    HIERARQUIAMASCARA varchar(40) default '',
    NIVEL             smallint    default 1,
    ACEITALANCAMENTO  smallint    default 0 -- 1 when notes may carry the type, 0 for a heading
);

-- The value of an attribute (RTPOINTEGRACAO) on a type. A type inherits what it does not set.
create table TPOINTERFERENCIA (
    OID            int         default 7,
    RTPO           int         not null,
    RTPOINTEGRACAO int         not null,
    VALOR          varchar(30) default '',
    primary key (RTPO, RTPOINTEGRACAO)
);

-- A standard history: a text with { placeholders }. Its NOME begins with its three-character CODIGO.
create table HISTORICO (
    OID   int          primary key,
    TEXTO varchar(254) default ''
);

GO
create view TPO_R as
select t.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO,
       t.HIERARQUIANUMERO, t.HIERARQUIAMASCARA, t.NIVEL, t.ACEITALANCAMENTO
from TPO t left join ITEM i on i.OID = t.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view HISTORICO_R as
select h.OID, i.CID, i.CODIGO, i.NOME, i.RESCOPO, h.TEXTO
from HISTORICO h left join ITEM i on i.OID = h.OID
where coalesce(i.EXCLUIDO, 0) = 0;
GO
create view HISTPADCAD as
select OID, cast(CODIGO as char(3)) as CODHIST, NOME, TEXTO
from HISTORICO_R;
GO
