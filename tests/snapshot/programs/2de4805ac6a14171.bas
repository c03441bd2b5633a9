PRINT 7 \ 2; -7 \ 2; 7 MOD 3; -7 MOD 3
