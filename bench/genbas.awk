# Writes a BASIC source of about `lines` lines: assignments, string
# expressions, block IFs, loops and a few subroutine calls, with very few
# labels (the symbol table has room for 2411 names).
BEGIN {
  n = 0
  print "X = 0: Z = 0: Y = 1"
  while (n < lines) {
    print "X = X + 1"
    print "A$ = \"abc\" + \"def\""
    print "IF X > 10 THEN"
    print "  Z = X * 2 + Y"
    print "ELSEIF X < 5 THEN"
    print "  Z = Z - 1"
    print "ELSE"
    print "  Z = (X + Y) / 3"
    print "END IF"
    print "FOR I = 1 TO 10"
    print "  Z = Z + I * 0.5"
    print "NEXT I"
    print "WHILE Z > 100"
    print "  Z = Z - 100"
    print "WEND"
    print "IF Z > 50 THEN GOSUB 9000"
    n += 16
  }
  print "END"
  print "9000 Z = Z / 2"
  print "RETURN"
}
