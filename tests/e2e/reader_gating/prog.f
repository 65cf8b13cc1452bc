      PROGRAM GATE
      A = 1.0                                                           + 2.0
C     a comment before a continuation
     &  + 3.0
D     PRINT *, A ! debug line
      B = 1.0 ! inline
      END
