KILL "a" "b"
