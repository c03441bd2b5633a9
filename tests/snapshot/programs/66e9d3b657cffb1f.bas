PRINT "[" + STR$(2.5) + "]"
PRINT "[" + STR$(-3) + "]"
PRINT "[" + STR$(0) + "]"
PRINT "[" + STR$(1 / 3) + "]"
PRINT "[" + STR$(100) + "]"
PRINT "[" + STR$(0.1 + 0.2) + "]"
PRINT VAL(" -12.5xyz")
PRINT VAL("abc")
PRINT VAL("")
PRINT VAL("1E3")
PRINT VAL(STR$(1 / 3)) * 3
PRINT "[" + HEX$(255) + "]"
PRINT "[" + HEX$(0) + "]"
PRINT "[" + HEX$(-1) + "]"
PRINT "[" + OCT$(8) + "]"
PRINT "[" + OCT$(-1) + "]"
