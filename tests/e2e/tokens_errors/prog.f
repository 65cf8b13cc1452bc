      PROGRAM ERRS
      X = 1 & 2
  Y   = 2
      L = X .XYZ. Y
      L = X .EQ (Y)
      X = 1.5E+Y
      H = 0HAB
      H = 70HTOO LONG
      S = 'NO END
      I = Q'17'
      I = Z'1G'
      X = é
      END
