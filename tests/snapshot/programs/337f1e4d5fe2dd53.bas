X = A ) + ( B
