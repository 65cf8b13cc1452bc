     &PROGRAM FIRST
      END
