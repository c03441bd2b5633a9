OPEN 5, 1, "f"
