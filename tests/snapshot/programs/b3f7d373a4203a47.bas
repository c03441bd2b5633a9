PRINT USING "a\b ##"; 5
