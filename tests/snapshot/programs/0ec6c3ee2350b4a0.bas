PRINT LEFT$("ab", 1)
