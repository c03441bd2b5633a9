10 PRINT USING "#." + STRING$(200, "#"); 1.5
20 PRINT USING "#.####################^^^^"; 1.5
30 PRINT USING "**" + STRING$(20, ",") + "#.#"; 123456
40 PRINT USING "$$" + STRING$(22, "#") + ".##"; -1E+30
50 PRINT USING STRING$(24, "#") + ".##"; 1D+300
60 PRINT USING "+.##^^^^^^"; 1D-300
70 PRINT USING "\" + SPACE$(253) + "\"; STRING$(255, "y")
