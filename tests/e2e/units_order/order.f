      PROGRAM ORDER
      IMPLICIT INTEGER (I-N)
      PARAMETER (N = 10)
      REAL A(N)
      PARAMETER (M = 20)
      INTEGER K
      DATA K /1/
      PARAMETER (L = 30)
      A(1) = 1.0
      DIMENSION B(5)
      REAL C
      DATA C /2.0/
      F(X) = X + 1.0
      PARAMETER (J = 1)
      IMPLICIT REAL (A-H)
      END
      SUBROUTINE S
      FORMAT (1X)
      ENTRY S2
      IMPLICIT REAL (A-H)
      INTEGER I
      G(X) = X * 2.0
      DATA I /3/
      I = 2
      END
