
X = A +
