DATA it's
