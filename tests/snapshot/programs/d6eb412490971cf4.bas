10 R = RND: S = RND: T = RND
20 PRINT MID$("abcdef", R * 5 + 1, 2) + CHR$(65 + S * 20)
30 PRINT T
