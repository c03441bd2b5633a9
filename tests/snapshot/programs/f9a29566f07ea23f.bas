X = A > B
