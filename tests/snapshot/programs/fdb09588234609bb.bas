INPUT A, B$
INPUT "again"; A, B$
INPUT C
