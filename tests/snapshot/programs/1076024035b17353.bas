OPEN "I", 1, "missing.txt"
