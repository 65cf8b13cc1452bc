      SUBROUTINE CHARS(C, D, E)
      CHARACTER*5 C(4), D(3), E
      E = C(1) // D(1)
      END
      SUBROUTINE INTS(I, J, K)
      INTEGER I, J, K
      J = I + K
      END
