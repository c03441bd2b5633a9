INPUT "Name" N$
