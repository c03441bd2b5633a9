PRINT USING "_\##"; X
