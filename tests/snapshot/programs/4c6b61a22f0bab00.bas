LINE INPUT; "a\b"; N$
