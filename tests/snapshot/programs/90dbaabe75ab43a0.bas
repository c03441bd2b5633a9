10 OPEN "I", #1, "F": INPUT #1, ERR
