' strings.bas - string utilities built from the string functions.
S$ = "  The quick brown fox jumps over the lazy dog  "
T$ = TRIM$(S$)
PRINT "Text:        [" + T$ + "]"
PRINT "Length:     " + STR$(LEN(T$)) + " (" + LTRIM$(STR$(LEN(S$))) + " before TRIM$)"
PRINT "Upper case:  " + UCASE$(T$)
PRINT "Lower case:  " + LCASE$(T$)
PRINT "First 9:     " + LEFT$(T$, 9)
PRINT "Last 8:      " + RIGHT$(T$, 8)
PRINT "From 11, 9:  " + MID$(T$, 11, 9)
PRINT "From 36:     " + MID$(T$, 36)
PRINT "fox is at:  " + STR$(INSTR(T$, "fox"))
PRINT "2nd 'the':  " + STR$(INSTR(5, LCASE$(T$), "the"))

' Reverse, character by character.
R$ = ""
FOR I = LEN(T$) TO 1 STEP -1
  R$ = R$ + MID$(T$, I, 1)
NEXT I
PRINT "Reversed:    " + R$

' Count words and vowels.
WORDS = 0: VOWELS = 0: INWORD = 0
FOR I = 1 TO LEN(T$)
  C$ = MID$(T$, I, 1)
  IF INSTR("aeiouAEIOU", C$) > 0 THEN VOWELS = VOWELS + 1
  IF C$ = " " THEN
    INWORD = 0
  ELSEIF INWORD = 0 THEN
    INWORD = 1
    WORDS = WORDS + 1
  END IF
NEXT I
PRINT "Words:      " + STR$(WORDS) + ", vowels:" + STR$(VOWELS)

' Capitalise every word.
CAP$ = ""
FOR I = 1 TO LEN(T$)
  C$ = MID$(T$, I, 1)
  IF I = 1 THEN
    C$ = UCASE$(C$)
  ELSEIF MID$(T$, I - 1, 1) = " " THEN
    C$ = UCASE$(C$)
  END IF
  CAP$ = CAP$ + C$
NEXT I
PRINT "Capitalised: " + CAP$

' Replace one word by another.
FIND$ = "lazy": REPL$ = "sleepy"
P = INSTR(T$, FIND$)
IF P > 0 THEN NEW$ = LEFT$(T$, P - 1) + REPL$ + MID$(T$, P + LEN(FIND$))
PRINT "Replaced:    " + NEW$

' ROT13: every letter moves 13 places along the alphabet.
ROT$ = ""
FOR I = 1 TO LEN(T$)
  C = ASC(MID$(T$, I, 1))
  IF C >= 65 AND C <= 90 THEN C = 65 + (C - 65 + 13) MOD 26
  IF C >= 97 AND C <= 122 THEN C = 97 + (C - 97 + 13) MOD 26
  ROT$ = ROT$ + CHR$(C)
NEXT I
PRINT "ROT13:       " + ROT$

' A palindrome reads the same both ways once blanks and case are dropped.
P$ = "A man a plan a canal Panama"
K$ = ""
FOR I = 1 TO LEN(P$)
  C$ = LCASE$(MID$(P$, I, 1))
  IF C$ <> " " THEN K$ = K$ + C$
NEXT I
B$ = ""
FOR I = LEN(K$) TO 1 STEP -1
  B$ = B$ + MID$(K$, I, 1)
NEXT I
IF K$ = B$ THEN PRINT "Palindrome:  " + P$

' A framed title, and a few conversions.
TITLE$ = "NOVIK strings"
PRINT "+" + STRING$(LEN(TITLE$) + 4, "-") + "+"
PRINT "|" + SPACE$(2) + TITLE$ + SPACE$(2) + "|"
PRINT "+" + STRING$(LEN(TITLE$) + 4, 45) + "+"
PRINT "VAL:        " + STR$(VAL("12.5kg") * 2)
PRINT "ASC, CHR$:  " + STR$(ASC("A")) + " " + CHR$(66) + CHR$(67)
PRINT "HEX$, OCT$:  " + HEX$(255) + " " + OCT$(64)
PRINT "Quote:       " + CHR$(34) + "no escapes" + CHR$(34)
