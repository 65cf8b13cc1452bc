C     The motion: set up, advance by steps, refine a step.
      SUBROUTINE SETUP(X)
      REAL X
      X = 1.0
      CALL CHECKVALUES(X)
      END

      SUBROUTINE ADVANCE(X, N)
      REAL X, STEP
      INTEGER N, I
      DO 10 I = 1, N
         X = STEP(X)
   10 CONTINUE
      CALL CHECKVALUES(X)
      END

      REAL FUNCTION STEP(X)
      REAL X
      STEP = X * 0.5
      CALL REFINE(STEP)
      END

      SUBROUTINE REFINE(Y)
      REAL Y, STEP
      IF (Y .GT. 1.0) Y = STEP(Y)
      END
