X = ERR / 2
