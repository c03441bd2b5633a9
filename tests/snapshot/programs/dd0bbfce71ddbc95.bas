PRINT USING "%d %s ##"; 1
