DATA "open
