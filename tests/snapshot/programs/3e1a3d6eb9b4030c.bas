OPEN "O", #1, "f.txt"
