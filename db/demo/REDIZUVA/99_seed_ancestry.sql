-- Runs last, once every category exists: pairs each with itself and with its ancestors, up to five above it.
-- The root is its own parent, so a shorter chain only repeats it.

create table #PAR (N int identity(1,1), RSUB int, RSUPER int);
insert into #PAR (RSUB, RSUPER)
select c.OID, a.OID
from CATEGORIA c
join CATEGORIA p1 on p1.OID = c.RSUPER
join CATEGORIA p2 on p2.OID = p1.RSUPER
join CATEGORIA p3 on p3.OID = p2.RSUPER
join CATEGORIA p4 on p4.OID = p3.RSUPER
join CATEGORIA a on a.OID in (c.OID, p1.OID, p2.OID, p3.OID, p4.OID, p4.RSUPER);

insert into DESCENDENCIA (OID, RSUB, RSUPER) select 80000 + N, RSUB, RSUPER from #PAR;
drop table #PAR;
