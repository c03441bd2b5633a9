DIM A()
