PRINT A ' note
