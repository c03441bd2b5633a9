A$ = STR$(X) + STR$(Y) + STR$(Z)
