      PROGRAM PROG
      EXTERNAL NAMED
      INTEGER FREAL, ITEM
      REAL X, Y
      CHARACTER*4 CFUN
      X = 1.0
      I = FREAL(X)
      Y = FREAL(X)
      CALL ROUTA(X)
      CALL NOWHERE(X)
      J = ITEM(3)
      PRINT *, I, J, Y, CFUN(1)
      CALL LATE(Y)
      END
