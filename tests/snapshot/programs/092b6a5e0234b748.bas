10 INPUT X
20 OPEN "O", #X, "f"
