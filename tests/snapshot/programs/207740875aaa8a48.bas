PRINT USING "??=##"; X
