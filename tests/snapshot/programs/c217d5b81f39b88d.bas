DATA \WORK\, "C:\"
