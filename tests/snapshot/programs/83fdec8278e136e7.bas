DATA 1, a"b
DATA ""
