X = NOT A
