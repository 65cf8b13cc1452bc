      PROGRAM MAIN
      COMMON /BLK/ X, Y(10)
      REAL Z(3,4)
      CALL SUB(X, Z, 3 + 4)
      CALL OTHER(Y)
      X = F(2.0)
      END
      SUBROUTINE SUB(A, B, N)
      COMMON /BLK/ P, Q(10)
      REAL B(3,4)
      INTEGER N
      A = B(1,1) + N
      CALL OTHER(Q)
      END
