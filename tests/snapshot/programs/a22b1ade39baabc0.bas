SHELL "a", "b"
