10 A = 1: B% = 2
20 SWAP A, B%
