      PROGRAM MAIN
      COMMON /KEPT/ K
      K = 0
      CALL S1
      CALL S2
      PRINT *, K
      END
