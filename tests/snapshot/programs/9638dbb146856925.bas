E = RND * 10 + 5
FOR I = 1 TO E: N = N + 1: NEXT I
PRINT N; RND
