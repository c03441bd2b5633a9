OPEN "O", #1, 5
