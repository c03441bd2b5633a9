X = A != B
