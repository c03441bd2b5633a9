IF A THEN
  B = 1
ELSEIF C THEN
  B = 2
ELSE
  B = 3
END IF
DO
  B = B + 1
LOOP WHILE B < 10
X = (1 + 2) * 3 ^ 2 / 4 \ 2 MOD 3 - (NOT 1) AND 2 OR 3
IF (A$ <> "x") AND X >= 1 OR X <= 2 THEN PRINT "ok"
