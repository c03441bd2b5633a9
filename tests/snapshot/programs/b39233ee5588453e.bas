DATA 	  lead
