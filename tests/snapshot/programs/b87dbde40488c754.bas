INPUT "Name", N$
