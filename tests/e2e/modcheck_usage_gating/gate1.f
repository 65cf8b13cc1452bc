C     Under -usage=1.
      SUBROUTINE GATE1
      REAL UNUSED, SETONLY, X
      SQ(T) = T * T
      SETONLY = 1.0
      WRITE (*, *) X
      END
