      SUBROUTINE USER
      CALL EXT(1.0D0, 2)
      END
      SUBROUTINE UNUSED
      CALL EXT(3, 4, 5, 6)
      END
