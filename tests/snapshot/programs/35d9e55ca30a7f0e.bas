X 5
