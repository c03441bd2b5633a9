' gosub.bas - subroutines with GOSUB, RETURN and ON ... GOSUB.
' The shapes to draw come from DATA: a shape number and a size.
READ COUNT
FOR K = 1 TO COUNT
  READ SHAPE, SIZE
  IF SHAPE < 1 OR SHAPE > 3 THEN PRINT USING "No shape number #"; SHAPE
  ON SHAPE GOSUB 1000, 2000, 3000
NEXT K

' A subroutine may call itself: the factorial of N, recursively.
FOR N = 1 TO 10 STEP 3
  GOSUB 5000
  PRINT USING "##_! = #######"; N; F
NEXT N
PRINT USING "&"; "Done."
END

' Square of SIZE by SIZE stars.
1000 PRINT USING "Square, side #"; SIZE
FOR R = 1 TO SIZE
  B = 0: W = SIZE: GOSUB 9000
NEXT R
RETURN

' Triangle of SIZE rows.
2000 PRINT USING "Triangle, # rows"; SIZE
FOR R = 1 TO SIZE
  B = 0: W = R: GOSUB 9000
NEXT R
RETURN

' Diamond of 2 * SIZE - 1 rows.
3000 PRINT USING "Diamond, size #"; SIZE
FOR R = 1 TO SIZE
  B = SIZE - R: W = 2 * R - 1: GOSUB 9000
NEXT R
FOR R = SIZE - 1 TO 1 STEP -1
  B = SIZE - R: W = 2 * R - 1: GOSUB 9000
NEXT R
RETURN

' F = N! for the current N; N is the same after the call.
5000 IF N <= 1 THEN F = 1: RETURN
N = N - 1: GOSUB 5000
N = N + 1: F = F * N
RETURN

' One row: B blanks, then W stars.
9000 PRINT USING "  &"; SPACE$(B) + STRING$(W, "*")
RETURN

DATA 4
DATA 1, 3
DATA 2, 4
DATA 5, 2
DATA 3, 3
