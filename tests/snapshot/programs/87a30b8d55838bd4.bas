DATA "a" b
