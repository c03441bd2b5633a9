PRINT MID$(MID$(MID$(MID$(MID$("abcdefghijklmnop", 2), 2), 2), 2), 1, 1) + LEFT$("z", 1)
