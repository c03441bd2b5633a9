R = RND
S = RND
T = RND
PRINT MID$("abcdef", R * 5 + 1, 2) + STR$(S)
PRINT T
