CHAIN "a" "b"
