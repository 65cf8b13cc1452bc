      PROGRAM DEEP
      INCLUDE 'd1.f'
      END
