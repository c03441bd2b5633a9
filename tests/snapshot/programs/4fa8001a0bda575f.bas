STOP ' the rest is a comment
