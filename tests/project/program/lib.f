      SUBROUTINE OTHER(V)
      REAL V(10)
      COMMON /BLK/ X, Y(5)
      V(1) = X
      END
      REAL FUNCTION F(X)
      F = X
      ENTRY G(X)
      END
