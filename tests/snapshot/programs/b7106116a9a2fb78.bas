PRINT USING "## "; 1, 2; 3
