IF TRIM$(TRIM$(TRIM$(TRIM$(" b ")))) = TRIM$(" a ") THEN PRINT "same"
