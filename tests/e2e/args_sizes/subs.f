      SUBROUTINE SZ(I, R, L)
      INTEGER I
      REAL R
      LOGICAL L
      PRINT *, I, R, L
      END
      SUBROUTINE SW(D, R4, J)
      DOUBLE PRECISION D
      REAL*4 R4
      INTEGER J
      PRINT *, D, R4, J
      END
      INTEGER FUNCTION IFN(K)
      INTEGER K
      IFN = K
      END
      CHARACTER*5 FUNCTION CFN(K)
      INTEGER K
      CFN = 'ABCDE'
      IF (K .GT. 0) CFN = 'EDCBA'
      END
