10 OPEN "O", #1, "R.DAT", 16
