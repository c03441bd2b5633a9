' report.bas - a sales report laid out with PRINT USING.
' Sales per region and quarter come from DATA (in thousands).
DIM SALES(4, 4), QTOTAL(4), REGION$(4)
NREG = 4
FOR R = 1 TO NREG
  READ REGION$(R)
  FOR Q = 1 TO 4
    READ SALES(R, Q)
  NEXT Q
NEXT R

RULE$ = STRING$(54, "-")
PRINT USING "&"; "SALES BY REGION AND QUARTER (thousands)"
PRINT USING "&"; RULE$
PRINT USING "&"; "Region            Q1      Q2      Q3      Q4     Total"
PRINT USING "&"; RULE$
GRAND = 0
FOR R = 1 TO NREG
  T = 0
  PRINT USING "&"; LEFT$(REGION$(R) + SPACE$(12), 12);
  FOR Q = 1 TO 4
    PRINT USING "#####.##"; SALES(R, Q);
    T = T + SALES(R, Q)
    QTOTAL(Q) = QTOTAL(Q) + SALES(R, Q)
  NEXT Q
  PRINT USING "#######.##"; T
  GRAND = GRAND + T
NEXT R
PRINT USING "&"; RULE$
PRINT USING "&"; "Total       ";
FOR Q = 1 TO 4
  PRINT USING "#####.##"; QTOTAL(Q);
NEXT Q
PRINT USING "#######.##"; GRAND
PRINT

' Each region's share of the year, with a bar of one # per 2 percent.
PRINT USING "&"; "Share of the year"
BEST = 0
FOR R = 1 TO NREG
  T = 0
  FOR Q = 1 TO 4
    T = T + SALES(R, Q)
  NEXT Q
  SHARE = T / GRAND * 100
  PRINT USING "\        \ ##.#% &"; REGION$(R) + SPACE$(10); SHARE; STRING$(SHARE / 2, "#")
  IF T > BEST THEN BEST = T: BEST$ = REGION$(R)
NEXT R
PRINT USING "Best region: & with ###.## thousand."; BEST$; BEST
PRINT USING "Quarterly average: ###.## thousand."; GRAND / 4

DATA North, 12.5, 14.25, 13, 16.75
DATA South, 9.8, 10.2, 11.6, 12.4
DATA East, 15, 13.5, 14.5, 17
DATA West, 7.25, 8.5, 9.75, 11
