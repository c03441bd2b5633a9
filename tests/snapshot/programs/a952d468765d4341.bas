WRITE "Ada", 36
