      PROGRAM MAIN
      CHARACTER*4 A(10), B(3), S
      CALL SUBA(A)
      CALL SUBB(B)
      CALL SUBB(S)
      END
      SUBROUTINE SUBA(X)
      CHARACTER*4 X(5)
      X(1) = 'A'
      END
      SUBROUTINE SUBB(Y)
      CHARACTER*8 Y(3)
      Y(1) = 'B'
      END
