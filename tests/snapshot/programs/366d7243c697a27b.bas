INPUT A$
PRINT VAL(A$); VAL("1E"); VAL("-"); VAL("."); VAL("1D400"); VAL("-1E-400")
