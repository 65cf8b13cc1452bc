C     Intrinsics passed as arguments: only a name already seen as an
C     intrinsic function counts as one.
      SUBROUTINE PASSED
      CALL SUB(SQRT)
      Y = SQRT(2.0)
      CALL SUB(SQRT)
      Y = INT(X)
      CALL SUB(INT)
      Y = F(SQRT)
      END
