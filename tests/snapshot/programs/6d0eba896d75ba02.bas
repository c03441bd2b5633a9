OPEN "O", 1, "a"
OPEN "O", 1, "b"
