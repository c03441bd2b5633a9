R = RND
S = RND
A$ = "<" + STR$(R) + ">"
PRINT A$; S
