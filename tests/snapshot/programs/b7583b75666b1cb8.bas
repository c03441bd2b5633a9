CHDIR "/no/such/folder"
