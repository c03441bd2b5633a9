DATA 1, "two, three", four
