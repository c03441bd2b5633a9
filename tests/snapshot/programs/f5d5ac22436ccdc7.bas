IF X THEN ' a comment after THEN still opens a block
Y = 1
ENDIF
