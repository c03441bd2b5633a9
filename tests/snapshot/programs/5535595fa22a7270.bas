OPEN "I", #1, "no-such-file"
