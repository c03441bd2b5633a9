INPUT "Name"
