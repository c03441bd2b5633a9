DATA 1, "two, three", four, a , "", it's, a"b, \WORK\, "C:\", what??!
