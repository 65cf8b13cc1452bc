C     Under -usage=0.
      SUBROUTINE GATE0
      REAL UNUSED, SETONLY, X
      SQ(T) = T * T
      SETONLY = 1.0
      WRITE (*, *) X
      END
