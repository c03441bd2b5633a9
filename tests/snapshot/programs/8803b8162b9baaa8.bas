rem lower case
