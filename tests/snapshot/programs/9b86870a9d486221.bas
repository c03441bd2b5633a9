INPUT ""; A
