      PROGRAM MAIN
      REAL X
      INTEGER N
      X = 1.0
      N = 2
      CALL EXT(X, N)
      CALL EXT(N, N, N)
      CALL USER
      END
