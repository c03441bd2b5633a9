X = RND
