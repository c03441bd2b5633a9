10 PRINT TAB(255); "a"; TAB(1); "b"; SPC(255); "c"; SPC(0); "d"
20 PRINT TAB(256); "e"
