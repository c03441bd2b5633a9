10 PRINT USING STRING$(100, "#") + "^^^^"; 1.5
