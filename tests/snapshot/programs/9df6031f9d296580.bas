INPUT #1, A, B$
