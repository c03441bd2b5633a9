X = ASC("A")
