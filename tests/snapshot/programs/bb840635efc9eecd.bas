X = A \ 2
