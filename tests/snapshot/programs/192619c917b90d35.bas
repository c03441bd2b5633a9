PRINT VAL("3 .5"); VAL("- 3")
