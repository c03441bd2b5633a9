REM hello, world: STOP
