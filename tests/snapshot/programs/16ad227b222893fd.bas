PRINT USING "## &"; 1; 2
