PRINT USING "??=##"; 5
