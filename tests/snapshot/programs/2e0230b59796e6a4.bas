H = VAL("1E300"): I = H * H: N = I - I
PRINT USING "#### ##.## .## "; H; I; N
PRINT USING "#.############################## "; 0 - I; H
