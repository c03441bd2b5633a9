INPUT "Name, age"; N$, A
INPUT W$, X, Y
INPUT "Values", P, Q
LINE INPUT "Line: "; L$
T = 0
DO
  INPUT V
  IF V = 0 THEN EXIT DO
  T = T + V
LOOP
PRINT N$; A; W$; X + Y; P * Q
PRINT "[" + L$ + "]"; T
