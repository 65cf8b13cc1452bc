C     With -nopure a function that is not intrinsic may modify its
C     arguments: F(A) marks A set.
      SUBROUTINE IMPURE
      X = F(A) + SQRT(B)
      END
