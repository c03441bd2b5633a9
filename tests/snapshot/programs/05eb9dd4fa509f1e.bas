PRINT #1, USING "##"; X;
