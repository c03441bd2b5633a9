R = RND
S = RND
A$ = STR$(R) + "x"
PRINT A$
PRINT S
