OPEN "O", #256, "f"
