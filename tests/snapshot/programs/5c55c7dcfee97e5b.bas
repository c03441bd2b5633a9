DIM L$(4)
LINE INPUT L$(2) ' comment
