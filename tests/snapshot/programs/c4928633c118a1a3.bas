PRINT "%s%n%d"; "%%"
