PRINT INSTR(LEFT$(LEFT$(LEFT$(LEFT$("abc", 3), 3), 3), 3), LEFT$("xyz", 3))
