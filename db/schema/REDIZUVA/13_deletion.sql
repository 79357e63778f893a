-- Deleting objects.

-- A request to delete the object OID. A program inserts the row, which does the work, and removes it again.
create table EXCLUIDO (
    OID         int primary key,
    RAPLICATIVO int default 7,
    EXCLUIDOPOR int default 7
);

-- Removes a document, title, act, forecast or book entry with the rows that belong to it.
-- OIDs up to 7 are passed over: every empty reference would count as belonging to them.
GO
create trigger EXCLUIDO_APAGA on EXCLUIDO after insert as
set nocount on;
delete from PAGAMENTO where RACAOFINANCEIRA in
    (select a.OID from inserted x join ACAOFINANCEIRA a on a.RATOFINANCEIRO = x.OID where x.OID > 7);
delete from ITEM where OID in
    (select f.OID from inserted x join FATOFINANCEIRO f on f.RATOFINANCEIRO = x.OID where x.OID > 7);
delete from ITEM where OID in
    (select v.OID from inserted x join VINCULAPAGAMENTO v on v.RNOTAFORNECEDOR = x.OID where x.OID > 7);
delete from ACAOFINANCEIRA     where RATOFINANCEIRO  in (select OID from inserted where OID > 7);
delete from FATOFINANCEIRO     where RATOFINANCEIRO  in (select OID from inserted where OID > 7);
delete from VINCULAPAGAMENTO   where RNOTAFORNECEDOR in (select OID from inserted where OID > 7);
delete from DIVISAODAVENDA     where RDOCDEORIGEM    in (select OID from inserted where OID > 7);
delete from ENCARGO            where RITEM           in (select OID from inserted where OID > 7);
delete from AGENDAMENTO        where RITEM           in (select OID from inserted where OID > 7);
delete from CLASSIFICACAO      where RITEM           in (select OID from inserted where OID > 7);
delete from UTILIZACAO         where RITEM           in (select OID from inserted where OID > 7);
delete from ADITIVO            where RITEM           in (select OID from inserted where OID > 7);
delete from ATOFINANCEIRO      where OID             in (select OID from inserted where OID > 7);
delete from FATOFINANCEIRO     where OID             in (select OID from inserted where OID > 7);
delete from CONTAARECEBER      where OID             in (select OID from inserted where OID > 7);
delete from CONTAAPAGAR        where OID             in (select OID from inserted where OID > 7);
delete from DOCDEORIGEM        where OID             in (select OID from inserted where OID > 7);
delete from PREVISAOFLUXO      where OID             in (select OID from inserted where OID > 7);
delete from LIVROIR            where OID             in (select OID from inserted where OID > 7);
delete from FILTRODERATEIO where RFATOGERENCIAL in
    (select f.OID from inserted x join FATOGERENCIAL f on f.RMOVIMENTOGERENCIAL = x.OID where x.OID > 7);
delete from FATOGERENCIAL      where RMOVIMENTOGERENCIAL in (select OID from inserted where OID > 7);
delete from MOVIMENTOGERENCIAL where OID             in (select OID from inserted where OID > 7);
delete from ITEM               where OID             in (select OID from inserted where OID > 7);
GO
