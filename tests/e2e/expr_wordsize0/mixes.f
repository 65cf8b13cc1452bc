C     Default and explicit sizes mixed in expressions and intrinsic
C     argument lists.
      SUBROUTINE MIXES
      INTEGER I
      INTEGER*2 J2
      REAL X
      REAL*8 X8
      DOUBLE PRECISION D
      I = I + J2
      I = J2 + 1
      X8 = X8 * X
      J2 = MAX(I, J2)
      J2 = MAX(J2, 2)
      D = DSQRT(X8)
      END
