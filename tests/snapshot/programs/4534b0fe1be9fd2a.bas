X = EOF(1)
