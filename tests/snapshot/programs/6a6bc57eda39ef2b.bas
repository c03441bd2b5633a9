OPEN "o", 1, F$
