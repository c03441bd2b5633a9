PRINT USING "## & ##"; A; B$; C
