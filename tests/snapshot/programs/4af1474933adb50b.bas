10 R = RND: S = RND
20 A$ = STR$(R) + "x": PRINT A$
30 PRINT S
