IF X THEN Y = 1 ' the comment ends the list
Z = 2
