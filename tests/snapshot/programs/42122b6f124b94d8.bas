RMDIR "a"
