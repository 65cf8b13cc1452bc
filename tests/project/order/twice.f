      SUBROUTINE TW
      CALL X1
      END
      SUBROUTINE TW
      CALL X2
      CALL X1
      END
