SWAP A$, B$
