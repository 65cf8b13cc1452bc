C     Each usage list at the end of a unit, and what is left out of it.
      SUBROUTINE LOCAL2
      INCLUDE 'shared.inc'
      REAL X, Y, Z, W, UNUSED, SETONLY
      INTEGER I, N, LIMIT
      PARAMETER (N = 3, LIMIT = 10)
      COMMON /BLK2/ C1
      X = 1.0
      SETONLY = 2.0
      Y = Z + X
      DO 10 I = 1, N
         W = W + 1.0
   10 CONTINUE
      WRITE (*, *) Y, W
      CALL DUMMY2(X, Y, W)
      END

      SUBROUTINE DUMMY2(A, B, C)
      REAL A, B, C
      SQ(T) = T * T
      B = A
      END

      REAL FUNCTION VALUE2(P)
      VALUE2 = P * 2.0
      END
