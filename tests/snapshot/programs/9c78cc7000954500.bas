
:
' note
REM more
 	
: :
X = 1
