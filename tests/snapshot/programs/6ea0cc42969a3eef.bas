PRINT USING "##.##"; X
