PRINT USING "a	##"; X
