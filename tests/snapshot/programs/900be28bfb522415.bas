CLOSE ' all
