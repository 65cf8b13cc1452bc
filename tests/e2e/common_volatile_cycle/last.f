      SUBROUTINE LAST
      COMMON /STATE/ S
      S = 1.0
      PRINT *, S
      RETURN
      END
