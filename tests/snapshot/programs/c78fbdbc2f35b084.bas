A$ = "<" + STR$(RND) + ">"
PRINT A$; RND
