PRINT TAB(5); "x"
