PRINT USING ".##"; .5
