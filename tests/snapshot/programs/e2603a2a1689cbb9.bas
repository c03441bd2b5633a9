INPUT "Name"; N$
