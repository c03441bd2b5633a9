' word counting with MID$/INSTR
S$ = "the quick  brown fox jumps over the lazy dog"
N = 0: P = 1: L = LEN(S$)
DO WHILE P <= L
  Q = INSTR(P, S$, " ")
  IF Q = 0 THEN Q = L + 1
  IF Q > P THEN
    N = N + 1
    W$ = MID$(S$, P, Q - P)
    PRINT USING "## & (#)"; N; W$; LEN(W$)
  END IF
  P = Q + 1
LOOP
PRINT "words:" + STR$(N)
PRINT UCASE$(LEFT$(S$, 3)) + RIGHT$(S$, 4)
PRINT INSTR(S$, "the"), INSTR(2, S$, "the"), INSTR(S$, "cat")
