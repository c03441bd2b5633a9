10 PRINT MID$("abcdef", RND * 5 + 1, 2) + CHR$(65 + RND * 20)
20 PRINT RND
