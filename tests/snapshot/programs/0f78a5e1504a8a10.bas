X = RND(1)
