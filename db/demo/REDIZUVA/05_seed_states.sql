-- Brazil and its states.

insert into ITEM (OID, NOME) values (41000, 'Brasil');
insert into PAIS (OID, SIGLA) values (41000, 'BR');

create table #ESTADO (OID int, SIGLA char(2), NOME varchar(30));
insert into #ESTADO (OID, SIGLA, NOME) values
    (41001, 'AC', 'Acre'),
    (41002, 'AL', 'Alagoas'),
    (41003, 'AP', 'Amapá'),
    (41004, 'AM', 'Amazonas'),
    (41005, 'BA', 'Bahia'),
    (41006, 'CE', 'Ceará'),
    (41007, 'DF', 'Distrito Federal'),
    (41008, 'ES', 'Espírito Santo'),
    (41009, 'GO', 'Goiás'),
    (41010, 'MA', 'Maranhão'),
    (41011, 'MT', 'Mato Grosso'),
    (41012, 'MS', 'Mato Grosso do Sul'),
    (41013, 'MG', 'Minas Gerais'),
    (41014, 'PA', 'Pará'),
    (41015, 'PB', 'Paraíba'),
    (41016, 'PR', 'Paraná'),
    (41017, 'PE', 'Pernambuco'),
    (41018, 'PI', 'Piauí'),
    (41019, 'RJ', 'Rio de Janeiro'),
    (41020, 'RN', 'Rio Grande do Norte'),
    (41021, 'RS', 'Rio Grande do Sul'),
    (41022, 'RO', 'Rondônia'),
    (41023, 'RR', 'Roraima'),
    (41024, 'SC', 'Santa Catarina'),
    (41025, 'SP', 'São Paulo'),
    (41026, 'SE', 'Sergipe'),
    (41027, 'TO', 'Tocantins');

insert into ITEM (OID, NOME) select OID, NOME from #ESTADO;
insert into PROVINCIA (OID, RPAIS, SIGLA) select OID, 41000, SIGLA from #ESTADO;
drop table #ESTADO;
