PRINT USING "\\"; "xyz"
