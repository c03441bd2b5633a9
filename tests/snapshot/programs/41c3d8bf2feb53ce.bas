X = EOF(1, 2)
