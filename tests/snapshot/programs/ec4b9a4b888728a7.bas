10 ON ERROR GOTO 900
20 PRINT USING STRING$(24,"#") + "|"; 1.5
30 PRINT USING STRING$(25,"#") + "|"; 1.5
40 PRINT USING STRING$(20,"#") + "." + STRING$(4,"#") + "|"; 1.5
50 PRINT USING STRING$(20,"#") + "." + STRING$(5,"#") + "|"; 1.5
60 PRINT USING "**" + STRING$(22,"#") + "|"; 1.5
70 PRINT USING "**" + STRING$(23,"#") + "|"; 1.5
80 PRINT USING "$$" + STRING$(23,"#") + "|"; 1.5
90 PRINT USING "**$" + STRING$(22,"#") + "|"; 1.5
100 PRINT USING "**$" + STRING$(23,"#") + "|"; 1.5
110 PRINT USING "#," + STRING$(22,"#") + "|"; 1.5
120 PRINT USING "#," + STRING$(23,"#") + "|"; 1.5
130 PRINT USING "+" + STRING$(24,"#") + "|"; 1.5
140 PRINT USING STRING$(24,"#") + "-|"; -1.5
150 PRINT USING "." + STRING$(25,"#") + "^^^^|"; 1.5
160 PRINT USING "AB" + STRING$(70,"#") + "^^^^"; 1.5
170 END
900 PRINT "ERR"; ERR; ERL: RESUME NEXT
