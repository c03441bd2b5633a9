DIM A(10), G(3, 4), S$(2)
FOR I = 0 TO 10: A(I) = I * I: NEXT I
FOR I = 0 TO 3: FOR J = 0 TO 4: G(I, J) = I * 10 + J: NEXT J: NEXT I
X = 2.5: Y = 9.49: Z = -0.5: S$(2) = "two"
PRINT A(X); A(Y); A(Z); A(10); G(X, 3.6); G(3, 4); S$(1.6)
K = 2.6: A(K) = -1: PRINT A(3)
OPEN "O", #1.6, "f.txt": PRINT #2, "x": CLOSE #2.4
ON 2.9 GOSUB 10, 20
RANDOMIZE -3.7
FOR T = 1 TO 2 STEP 0.5: PRINT T;: NEXT T
PRINT "done"
END
10 PRINT "one": RETURN
20 PRINT "two": RETURN
