PRINT 7 \ 2 * 3; 7 MOD 4 * 2
