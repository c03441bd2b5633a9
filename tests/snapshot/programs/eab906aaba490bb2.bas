INPUT "C:\"; A
