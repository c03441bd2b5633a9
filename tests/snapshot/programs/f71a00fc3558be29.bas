DIM G(2, 40)
X = G(I = 1, J + 1)
