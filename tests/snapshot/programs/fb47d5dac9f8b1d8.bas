PRINT USING "[&]"; A$
