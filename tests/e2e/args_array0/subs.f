      SUBROUTINE COUNT2(I, Y)
      INTEGER I
      REAL Y
      I = 1
      Y = 2.0
      END
      SUBROUTINE TYPES(A, B, C, D, E, F)
      REAL A, B, C, D, E, F
      A = B + C + D + E + F
      END
      SUBROUTINE CHARS(C10, C5)
      CHARACTER*10 C10
      CHARACTER*5 C5
      PRINT *, C10, C5
      END
      SUBROUTINE HOLL(I, DP)
      INTEGER I
      DOUBLE PRECISION DP
      PRINT *, I, DP
      END
      SUBROUTINE SHAPES(A10, B, C, E2, F)
      REAL A10(10), C(5), E2(20, 1), F(20)
      INTEGER B(5)
      PRINT *, A10, B, C, E2, F
      END
      SUBROUTINE USES(K, L, Z)
      INTEGER K, L
      REAL Z, T
      K = L
      T = Z
      Z = T
      END
