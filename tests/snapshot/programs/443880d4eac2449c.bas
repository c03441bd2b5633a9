DATA "x" 
