OPEN "O", #0, "f"
