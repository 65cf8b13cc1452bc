      SUBROUTINE S2
      COMMON /KEPT/ K
      COMMON /WORK/ W(10)
      COMMON /TABLE/ T(5)
      PRINT *, K, W(1), T(1)
      RETURN
      END
