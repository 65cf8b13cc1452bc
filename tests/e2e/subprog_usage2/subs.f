      REAL FUNCTION FREAL(A)
      REAL A
      FREAL = A
      END
      SUBROUTINE ROUTA(B)
      REAL B
      PRINT *, B
      END
      SUBROUTINE SPARE
      END
      CHARACTER*8 FUNCTION CFUN(K)
      INTEGER K
      CFUN = 'ABCDEFGH'
      END
      SUBROUTINE LATE(Q)
      REAL Q
      PRINT *, Q
      END
      BLOCK DATA BD
      END
