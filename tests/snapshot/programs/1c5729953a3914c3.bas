DIM B$(3)
B$(0) = "a": B$(1) = "b": B$(2) = "c": B$(3) = "d"
FOR I = 1 TO 4: PRINT B$(RND * 3) + "!";: NEXT I
PRINT RND
