      SUBROUTINE SUB
      INTEGER*4 M
      REAL*4 Y
      COMMON /SIZES/ M, Y
      PRINT *, M, Y
      RETURN
      END
