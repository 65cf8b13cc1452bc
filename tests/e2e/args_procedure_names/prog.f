      PROGRAM PASS
C     IABS named INTRINSIC and RF passed before it is invoked: both are
C     functions of the type the dummies expect, so no mismatch.
      INTRINSIC IABS
      EXTERNAL RF
      INTEGER IAPPLY
      REAL RAPPLY, X
      PRINT *, IAPPLY(IABS, -7)
      X = RAPPLY(RF, 1.5)
      X = RF(X)
      PRINT *, X
      END
      INTEGER FUNCTION IAPPLY(IFUN, N)
      INTEGER IFUN, N
      IAPPLY = IFUN(N) + 1
      END
      REAL FUNCTION RAPPLY(F, A)
      REAL F, A
      RAPPLY = F(A)
      END
      REAL FUNCTION RF(A)
      REAL A
      RF = 2.0 * A
      END
