R = RND
S = RND * 2
PRINT USING "#.### #.###"; R; S
PRINT RND
