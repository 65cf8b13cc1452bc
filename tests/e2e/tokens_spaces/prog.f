      PROGRAM SPACES
      REAL DO10I, Y
      LOGICAL L
      DO 10 I = 1.5
1 0   CONTINUE
      REALZ
      L = Y .E Q. 1.0
      CALLSUB
      END
