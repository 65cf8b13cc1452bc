C     Under -usage=2.
      SUBROUTINE GATE2
      REAL UNUSED, SETONLY, X
      SQ(T) = T * T
      SETONLY = 1.0
      WRITE (*, *) X
      END
