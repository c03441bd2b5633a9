PRINT USING "#.# ## ###"; 1.5; 2; 300; 4
