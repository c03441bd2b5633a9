CHAIN "./show.sh"
