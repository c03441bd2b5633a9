PRINT STRING$(3, "\"); STRING$(2, "'"); STRING$(2, ""); "|"
