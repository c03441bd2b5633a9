READ N
DIM NM$(10), SC(10)
FOR I = 1 TO N
  READ NM$(I), SC(I)
  TOT = TOT + SC(I)
NEXT I
PRINT USING "Total ###.# avg ##.##"; TOT; TOT / N
READ A$, B$, C$, D
PRINT "[" + A$ + "][" + B$ + "][" + C$ + "]"; D
RESTORE
READ M, X$
PRINT M; X$
FOR I = 1 TO N
  IF SC(I) >= TOT / N THEN PRINT NM$(I); SC(I)
NEXT
END
DATA 4
DATA "Smith, John", 81.5, O'Brien, -2E1
DATA   Lee  , 99: DATA "Ann: B", 7
DATA "", , trailing  , 1.5E2
