OPEN "O", N, F$
