INPUT "Name"; N$
PRINT N$
