PRINT USING "a\b ##"; X
