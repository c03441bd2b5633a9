PRINT USING "Total ###."; 200
