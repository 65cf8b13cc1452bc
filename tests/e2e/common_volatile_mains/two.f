      PROGRAM TWO
      COMMON /C/ X
      X = 2.0
      PRINT *, X
      END
