PRINT USING "#.# ## ###"; A; B; C; D
