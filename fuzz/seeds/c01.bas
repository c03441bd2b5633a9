Å10 DEFINT I-N: DEFSTR S
20 PRINT TAB(10) "TITLE"; SPC(3); "X"
30 ? "A" 1 "B", -2.5, 1E+07, 1/3
40 FOR I = 1 TO 3: A(I) = I * 2: NEXT
50 PRINT USING "##.## \  \ & !"; A(2); "abcdef"; "xy"; "z"
60 PRINT USING "**$#,###.##-  +#.#^^^^"; 1234.5, -0.25
70 S = "HELLO": PRINT S; LEN(S)
80 IF A(1) AND 2 THEN PRINT "BIT" ELSE PRINT "NO"
90 IF NOT 0 = -1 GOTO 100 ELSE 110
100 PRINT 7 MOD 4; 7 \ 2; HEX$(-1); OCT$(8); CINT(2.5)
110 END
