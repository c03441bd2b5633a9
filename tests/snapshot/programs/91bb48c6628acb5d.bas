WHILE A$ + B$ <> C$
