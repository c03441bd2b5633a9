' deffn.bas - one-line functions made with DEF.
PI = 4 * ATN(1)
DEF CELSIUS(F) = (F - 32) * 5 / 9
DEF AREA(R) = PI * R ^ 2
DEF HYPOT(A, B) = SQR(A * A + B * B)
DEF ROUND2(X) = INT(X * 100 + 0.5) / 100
DEF GROWTH(P, RATE, YEARS) = P * (1 + RATE / 100) ^ YEARS
' Comparisons give 1 or 0, so they can choose between values.
DEF MAX2(A, B) = (A > B) * A + (A <= B) * B
DEF ISLEAP(Y) = (Y MOD 4 = 0) AND (Y MOD 100 <> 0 OR Y MOD 400 = 0)
' A function may use the functions defined before it.
DEF RING(R1, R2) = AREA(R2) - AREA(R1)

PRINT USING "&"; "Fahrenheit   Celsius"
FOR T = 0 TO 100 STEP 20
  PRINT USING "      ####    ####.#"; T; CELSIUS(T)
NEXT T

PRINT USING "Area of a circle of radius 2: ##.####"; AREA(2)
PRINT USING "Area of the ring from 1 to 2: ##.####"; RING(1, 2)
PRINT USING "Hypotenuse of 3 and 4: ##, of 5 and 12: ##"; HYPOT(3, 4); HYPOT(5, 12)
PRINT USING "Pi to two places: #.##"; ROUND2(PI)
PRINT USING "1000 at 5% for 10 years: ####.##"; GROWTH(1000, 5, 10)
PRINT USING "Larger of 3 and 7: #, of -2 and -9: ##"; MAX2(3, 7); MAX2(-2, -9)

' Parameters are the function's own: the global A and B stay unchanged.
A = 100: B = 200
H = HYPOT(6, 8)
PRINT USING "After HYPOT(6, 8) = ##: A = ###, B = ###"; H; A; B

FOR I = 1 TO 4
  READ Y
  IF ISLEAP(Y) THEN
    PRINT USING "#### is a leap year"; Y
  ELSE
    PRINT USING "#### is not a leap year"; Y
  END IF
NEXT I
DATA 1900, 2000, 2023, 2024
