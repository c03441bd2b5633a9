X = A$ >= "a\b"
