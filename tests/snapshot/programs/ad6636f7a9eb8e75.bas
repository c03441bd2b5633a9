DIM N$(8), K(8)
DATA "pear", 3, "apple", 7, "fig", 1, "banana", 7, "cherry", 2
FOR I = 1 TO 5
  READ N$(I), K(I)
NEXT I
' bubble sort by count descending then name ascending
FOR I = 1 TO 4
  FOR J = 1 TO 5 - I
    J1 = J + 1
    IF K(J) < K(J1) OR (K(J) = K(J1) AND N$(J) > N$(J1)) THEN
      SWAP N$(J), N$(J1)
      SWAP K(J), K(J1)
    END IF
  NEXT J
NEXT I
FOR I = 1 TO 5
  PRINT USING "\    \|##"; N$(I) + SPACE$(6); K(I)
NEXT I
L$ = ""
FOR I = 5 TO 1 STEP -1
  L$ = L$ + LEFT$(N$(I), 1)
NEXT
PRINT L$; LEN(L$)
A$ = "ab": B$ = "cd": C$ = "a": D$ = "bcd"
PRINT A$ + B$ = C$ + D$; A$ + B$ < C$ + B$; A$ + "" <> A$
IF A$ + B$ = C$ + D$ THEN
  PRINT "equal"
ELSE
  PRINT "differ"
END IF
RESTORE
READ X$, X, Y$
PRINT X$; X; Y$
