X = +X
