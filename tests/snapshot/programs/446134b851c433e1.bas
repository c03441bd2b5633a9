NAME "a" AS
