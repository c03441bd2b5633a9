LINE INPUT "Name"; N$
