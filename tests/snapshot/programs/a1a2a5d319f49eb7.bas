N$ = "tea": P = 3.5
PRINT USING "Item: &  Price: ###.##"; N$; P
PRINT USING "####"; 7; 42; 1234
PRINT USING "\   \|"; "NOVIK translator"
