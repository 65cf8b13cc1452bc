C     With -pure (the default) F(A) only reads A.
      SUBROUTINE PURE
      X = F(A) + SQRT(B)
      END
