A$ = HEX$(255)
