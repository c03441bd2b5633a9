LINE INPUT "Name", N$
