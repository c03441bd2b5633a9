A$ = LTRIM$(" a")
