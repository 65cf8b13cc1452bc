      SUBROUTINE ROUTA(B)
      REAL B
      B = 0.0
      CALL FREAL(B)
      END
