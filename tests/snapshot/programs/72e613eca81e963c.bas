DIM "A"(5)
