BEEP ' with a comment
