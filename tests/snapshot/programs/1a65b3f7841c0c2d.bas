10 X = VAL("1E300"): Y = VAL("1E999"): PRINT USING "#"; X; X; X: PRINT USING "##.##^^^^"; Y
