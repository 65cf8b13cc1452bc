C     Integrates an orbit for a few steps and reports where it ends.
      PROGRAM ORBIT
      REAL X, STEP
      X = 0.0
      CALL SETUP(X)
      CALL ADVANCE(X, 10)
      X = STEP(X)
      CALL CHECKVALUES(X)
      CALL REPORT(X)
      CALL PLOTIT(X)
      END
