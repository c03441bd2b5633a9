DEF F(X) = X + RND
A$ = STR$(F(1)) + "x"
PRINT A$; RND
