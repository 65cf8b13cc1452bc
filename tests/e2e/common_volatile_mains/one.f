      PROGRAM ONE
      COMMON /C/ X
      X = 1.0
      PRINT *, X
      END
