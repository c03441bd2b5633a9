CLOSE "x"
