X = A * B ^ C
