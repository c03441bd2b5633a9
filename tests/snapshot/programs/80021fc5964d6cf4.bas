' guess.bas - guess the number the computer has chosen.
' The secret number is made from a seed that the player types, so the
' same seed always gives the same game. Ten guesses are allowed; at the end
' of the input the program stops with "Input past end".
INPUT "Pick a seed number (1 to 1000)"; SEED
SECRET = (SEED * 37 + 11) MOD 100 + 1
TRIES = 0
PRINT "I have chosen a number from 1 to 100."
DO
  INPUT "Your guess"; G
  TRIES = TRIES + 1
  IF G < SECRET THEN
    PRINT "Too low."
  ELSEIF G > SECRET THEN
    PRINT "Too high."
  END IF
LOOP UNTIL (G = SECRET) OR (TRIES = 10)
IF G = SECRET THEN
  PRINT USING "Right: it was ###, found in ## tries."; SECRET; TRIES
  IF TRIES <= 7 THEN PRINT "Well played."
ELSE
  PRINT USING "No more tries, the number was ###"; SECRET
END IF
END
