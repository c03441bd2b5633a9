TotalOfSales = 1
