RMDIR "full"
