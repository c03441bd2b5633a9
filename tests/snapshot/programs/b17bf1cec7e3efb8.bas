
:
' only a comment

STOP
