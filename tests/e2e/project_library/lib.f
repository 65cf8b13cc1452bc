      SUBROUTINE OTHER(V)
      REAL V(10)
      INCLUDE 'blk.inc'
      V(1) = X
      CALL OTHER2(V)
      END
      REAL FUNCTION F(X)
      F = X
      RETURN
      ENTRY G(X)
      G = 2.0 * X
      END
