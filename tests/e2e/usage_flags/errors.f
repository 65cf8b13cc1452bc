C     The findings of the usage operations.
      SUBROUTINE ERRS(M)
      INTEGER M
      REAL R, B(2, 3), V(4)
      CHARACTER*4 C
      DATA V / M*1.0 /
      ASSIGN 10 TO R
   10 GO TO C
   20 B(1) = 0.0
      B(1, 2, 3) = 0.0
      Y = SQRT(B(1, 1)) + INT(V(2))
      CALL SUB(SQRT, INT)
      RETURN
      END
      SUBROUTINE OK
      INTRINSIC SQRT
      Y = SQRT(2.0)
      CALL SUB(SQRT)
      END
