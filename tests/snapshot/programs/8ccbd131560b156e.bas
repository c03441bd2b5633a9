DATA a , b
