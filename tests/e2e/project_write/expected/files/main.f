      PROGRAM MAIN
      COMMON /BLK/ X, Y(10)
      REAL Z(3,4)
      CALL SUB(X, Z, 3 + 4)
      CALL OTHER(Y)
      X = F(2.0) + G(1.0)
      END
      SUBROUTINE SUB(A, B, N)
      COMMON /BLK/ P, Q(10)
      REAL B(3,4)
      INTEGER N
      EXTERNAL SIN
      A = B(1,1) + N
      CALL OTHER(Q)
      CALL OTHER(B(N, 2))
      END
      SUBROUTINE SUB2
      CALL SUB(1.0, 2.0, 3)
      CALL SUB3('A  B', 1)
      END
