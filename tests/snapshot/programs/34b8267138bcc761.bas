WRITE "q"
