10 Y = VAL("1E999")
20 PRINT USING "#"; Y; -Y; Y - Y
30 PRINT USING "+##.##^^^^ "; Y; -Y
40 PRINT USING "**$#.##-"; -Y
50 PRINT USING "#"; VAL("1E40")
60 PRINT USING "##.##"; VAL("-1E40")
