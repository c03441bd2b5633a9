R = 1 + RND
S = RND
A$ = STR$(R) + "x"
PRINT A$; S
