OPEN "O", A$, "f"
