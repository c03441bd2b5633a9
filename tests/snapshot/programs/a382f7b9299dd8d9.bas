DATA "abc
