X = A \ 2 + B MOD 3
