name "a" as "b"
