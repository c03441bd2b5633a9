CHAIN "./second", "xyz"
