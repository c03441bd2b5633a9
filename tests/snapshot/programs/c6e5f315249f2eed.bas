INPUT "x"; "y"
