WRITE 1, "a"; 2
