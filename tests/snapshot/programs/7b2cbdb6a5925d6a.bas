PRINT USING "_&_!##_#"; X
