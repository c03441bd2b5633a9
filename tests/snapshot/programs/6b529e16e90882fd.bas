NAME A$, B$
