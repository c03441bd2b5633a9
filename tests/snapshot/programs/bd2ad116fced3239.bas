10 OPEN "R", #1, "R.DAT"
