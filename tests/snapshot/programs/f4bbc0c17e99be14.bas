' week.bas - one week of temperatures: the mean, the extremes, a chart.
DIM T(7)
DEF FAHR(C) = C * 9 / 5 + 32
FOR D = 1 TO 7
  READ T(D)
  SUM = SUM + T(D)
NEXT D
LOW = T(1): HIGH = T(1)
FOR D = 2 TO 7
  IF T(D) < LOW THEN LOW = T(D)
  IF T(D) > HIGH THEN HIGH = T(D)
NEXT D
MEAN = SUM / 7
PRINT USING "Mean ##.# C (##.# F), from ## to ## C"; MEAN; FAHR(MEAN); LOW; HIGH
FOR D = 1 TO 7
  READ DAY$
  IF T(D) = HIGH THEN
    MARK$ = " <- warmest"
  ELSE
    MARK$ = ""
  END IF
  PRINT USING "& ## &&"; DAY$; T(D); STRING$(T(D), "*"); MARK$
NEXT D
DATA 14, 17, 21, 19, 12, 15, 18
DATA Mon, Tue, Wed, Thu, Fri, Sat, Sun
