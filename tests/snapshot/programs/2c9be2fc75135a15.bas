CHAIN "./missing"
