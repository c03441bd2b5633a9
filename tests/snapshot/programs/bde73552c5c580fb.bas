READ A ' comment
DATA 1
