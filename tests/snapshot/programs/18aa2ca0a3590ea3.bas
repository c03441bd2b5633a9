' sieve.bas - the prime numbers up to 200 by the sieve of Eratosthenes.
' COMPOSITE(I) becomes 1 when I is found to be a multiple of a smaller
' prime; the numbers left at 0 are the primes.
DIM COMPOSITE(200)
LIMIT = 200
FOR I = 2 TO SQR(LIMIT)
  IF COMPOSITE(I) = 0 THEN
    FOR J = I * I TO LIMIT STEP I
      COMPOSITE(J) = 1
    NEXT J
  END IF
NEXT I

PRINT USING "Primes up to ###:"; LIMIT
COUNT = 0
FOR I = 2 TO LIMIT
  IF NOT COMPOSITE(I) THEN
    COUNT = COUNT + 1
    PRINT USING "#####"; I;
    IF COUNT MOD 10 = 0 THEN PRINT
  END IF
NEXT I
IF COUNT MOD 10 <> 0 THEN PRINT
PRINT USING "There are ## primes up to ###_."; COUNT; LIMIT

' Twin primes: two primes that differ by 2.
PAIRS = 0
FOR I = 3 TO LIMIT - 2 STEP 2
  IF COMPOSITE(I) = 0 AND COMPOSITE(I + 2) = 0 THEN
    PAIRS = PAIRS + 1
    PRINT USING " (###,###)"; I; I + 2;
    IF PAIRS MOD 5 = 0 THEN PRINT
  END IF
NEXT I
IF PAIRS MOD 5 <> 0 THEN PRINT
PRINT USING "## pairs of twin primes."; PAIRS
