DATA "q"  , 2
