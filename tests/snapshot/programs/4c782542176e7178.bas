PRINT USING "Total: ###"; 5; 17
