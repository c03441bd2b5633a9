X =
