10 A$ = STR$(RND) + STR$(RND) + "x"
