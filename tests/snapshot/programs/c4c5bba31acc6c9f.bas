OPEN "O", #
