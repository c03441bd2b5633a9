OPEN "Q", #1, "f"
