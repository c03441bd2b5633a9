PRINT USING "#.### #.###"; RND; RND * 2
PRINT RND
