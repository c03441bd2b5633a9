X = TIMER()
