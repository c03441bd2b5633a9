KILL "f.txt"
