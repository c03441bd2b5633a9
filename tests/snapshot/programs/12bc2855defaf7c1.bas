PRINT USING "_# #"; 5
