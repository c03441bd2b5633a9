PRINT USING "_#_&_!##_"; 7
