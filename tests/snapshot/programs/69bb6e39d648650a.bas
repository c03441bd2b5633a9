OPEN "O", "x", "f"
