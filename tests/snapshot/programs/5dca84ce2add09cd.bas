DATA ab
