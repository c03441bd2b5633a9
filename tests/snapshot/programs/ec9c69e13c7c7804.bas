X = RND(5)
