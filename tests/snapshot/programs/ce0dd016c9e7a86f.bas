PRINT USING "[&] [!] [\  \]"; "hello"; "world"; "abcdef"
