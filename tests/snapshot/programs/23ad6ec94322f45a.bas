DATA "a:b", ""
