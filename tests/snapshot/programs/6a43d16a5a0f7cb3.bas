INPUT X
OPEN "O", #X, "f"
