10 open "R.DAT" for random as 1
