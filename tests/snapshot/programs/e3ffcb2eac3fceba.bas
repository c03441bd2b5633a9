10 INPUT X
20 PRINT "a"; TAB(X); "b"; SPC(X); "c"
