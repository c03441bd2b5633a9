˜10 A(1) = 2
PRINT TAB(3); A(1)
