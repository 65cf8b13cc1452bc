      REAL X
