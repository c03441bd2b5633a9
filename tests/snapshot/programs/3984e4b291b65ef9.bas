SLEEP ' until a key
