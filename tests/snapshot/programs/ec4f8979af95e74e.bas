INPUT "say %d", A
