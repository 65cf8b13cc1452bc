      SUBROUTINE A
      SUBROUTINE B
      CALL A
      END
      SUBROUTINE C(X)
      X = 1.0
