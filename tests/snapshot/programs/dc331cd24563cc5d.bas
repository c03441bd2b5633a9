STOP
REM last line without newline