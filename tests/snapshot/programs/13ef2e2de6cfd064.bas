PRINT USING "a	##"; 5
