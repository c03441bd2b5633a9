# Writes a BASIC source of about `lines` lines in the shape of a real
# program: about 26 bytes a line, longer expressions with builtins, PRINT
# lists, string work, block IFs and loops over a few hundred distinct names.
# The sequence is fixed (its own generator), so every awk writes the same file.
function rnd(n) { seed = (seed * 16807) % 2147483647; return seed % n }
function num() { return pre[rnd(6)] rnd(50) }
function str() { return spre[rnd(3)] rnd(20) "$" }
function atom(  k) {
  k = rnd(6)
  if (k < 3) return num()
  if (k == 3) return rnd(99) + 1
  if (k == 4) return rnd(50) "." rnd(9) + 1
  return fn[rnd(nfn)] "(" num() ")"
}
function op() { return substr("+-*/", rnd(4) + 1, 1) }
function sexp(  k) {
  k = rnd(5)
  if (k == 0) return "LEFT$(" str() ", " rnd(8) + 1 ")"
  if (k == 1) return str() " + \"" word[rnd(nword)] "\" + " str()
  if (k == 2) return "MID$(" str() ", 2, 3)"
  if (k == 3) return "STR$(" num() ")"
  return "\"" word[rnd(nword)] "\""
}
BEGIN {
  seed = 12345
  nfn = split("INT ABS SQR SGN FIX CINT", fn, " "); for (i = 0; i < nfn; i++) fn[i] = fn[i + 1]
  nword = split("abc total item name sum of x= done", word, " "); for (i = 0; i < nword; i++) word[i] = word[i + 1]
  split("N SUM CNT X RATE IDX", pre, " "); for (i = 0; i < 6; i++) pre[i] = pre[i + 1]
  split("S NAME KEY", spre, " "); for (i = 0; i < 3; i++) spre[i] = spre[i + 1]
  n = 0
  while (n < lines) {
    k = rnd(20)
    if (k < 4) { print num() " = " atom() " " op() " " atom() " " op() " " atom(); n++ }
    else if (k < 7) { print num() " = " atom() " " op() " (" atom() " + " atom() ") " op() " " atom(); n++ }
    else if (k < 9) { print num() " = (" atom() " + " atom() ") * " atom(); n++ }
    else if (k < 11) { print str() " = " sexp(); n++ }
    else if (k < 13) { print "PRINT \"" word[rnd(nword)] "\"; " num() "; " atom() ", " num() "; " atom(); n++ }
    else if (k == 13) { print "PRINT " str() "; LEN(" str() ")"; n++ }
    else if (k == 14) { print "IF " num() " > " atom() " THEN"; print "  " num() " = " atom() " + 1"; print "ELSE"; print "  " str() " = " sexp(); print "END IF"; n += 5 }
    else if (k == 15) { print "FOR I = 1 TO " rnd(20) + 1; print "  " num() " = " num() " + I * " atom(); print "NEXT I"; n += 3 }
    else if (k == 16) { print "WHILE " num() " > 100"; print "  " num() " = " num() " - 100"; print "WEND"; n += 3 }
    else if (k == 17) { print "IF " str() " = " sexp() " THEN " num() " = 0"; n++ }
    else if (k == 18) { print "IF " num() " < " rnd(9) " THEN GOSUB 9000"; n++ }
    else if (rnd(2)) { print "' " word[rnd(nword)] " of the " word[rnd(nword)] " per item in the list"; n++ }
    else { print num() " = " num() " + " atom() " * " atom(); n++ }
  }
  print "END"
  print "9000 N0 = N0 / 2"
  print "RETURN"
}
