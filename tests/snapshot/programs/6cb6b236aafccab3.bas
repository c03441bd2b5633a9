PRINT MID$("abcdef", RND * 5 + 1, 2) + STR$(RND)
PRINT RND
