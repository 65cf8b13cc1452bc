      PROGRAM MAIN
      COMMON /SOLVE/ A, B
      COMMON /NORM/ N
      COMMON /SPARE/ Q
      A = 1.0
      N = 2
      CALL SOLVE
      PRINT *, NORM(N), B
      END
