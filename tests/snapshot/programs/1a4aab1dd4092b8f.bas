SLEEP
SLEEP 0
SLEEP 0.01
CHDIR "sub"
CHDIR ".."
RMDIR "sub"
PRINT "done"
CHAIN "/bin/echo", "chained"
