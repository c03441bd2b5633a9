DATA a"b
