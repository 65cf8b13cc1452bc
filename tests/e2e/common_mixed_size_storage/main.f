      PROGRAM MAIN
      INTEGER N
      REAL X
      COMMON /SIZES/ N, X
      N = 1
      X = 2.0
      CALL SUB
      END
