X = NOT A$
