OPEN "O", 1,
