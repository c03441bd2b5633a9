X = A + 1 THEN
