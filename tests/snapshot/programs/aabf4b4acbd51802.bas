PRINT USING "Total: ###"; A; B
