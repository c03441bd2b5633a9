' loan amortisation
PRINCIPAL = 1000: RATE = 12: YEARS = 1
MR = RATE / 100 / 12: NP = YEARS * 12
PAY = PRINCIPAL * MR / (1 - (1 + MR) ^ (-NP))
PRINT USING "Payment: ####.##"; PAY
BAL = PRINCIPAL: TI = 0
FOR M = 1 TO NP
  INTR = BAL * MR: PR = PAY - INTR
  BAL = BAL - PR: TI = TI + INTR
  IF M MOD 4 = 0 OR M = 1 THEN PRINT USING "## ####.## ###.## ####.##"; M; PR; INTR; ABS(BAL)
NEXT M
PRINT USING "Interest ###.##"; TI
PRINT CINT(TI * 100) / 100; INT(TI); FIX(-TI); INT(-TI); SGN(-TI)
