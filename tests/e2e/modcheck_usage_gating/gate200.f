C     Under -usage=200.
      SUBROUTINE GATE200
      REAL UNUSED, SETONLY, X
      SQ(T) = T * T
      SETONLY = 1.0
      WRITE (*, *) X
      END
