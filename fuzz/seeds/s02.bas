DIM A(10), B$(3, 4)
DEF FNA(X, Y) = X * Y + 1
A(2) = FNA(3, 4): B$(1, 2) = LEFT$("hello", 2) + MID$("abc", 2)
WHILE A(2) > 0
  A(2) = A(2) - 1
WEND
DO UNTIL A(2) < (-3)
  A(2) = A(2) - 1
  IF A(2) = (-2) THEN EXIT DO
LOOP
PRINT INSTR(B$(1, 2), "e"); LEN(B$(1, 2)); STR$(A(2)); VAL("12")
