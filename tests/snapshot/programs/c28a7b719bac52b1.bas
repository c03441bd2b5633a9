REM only a comment
