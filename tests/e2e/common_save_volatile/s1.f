      SUBROUTINE S1
      COMMON /KEPT/ K
      COMMON /WORK/ W(10)
      SAVE /KEPT/
      K = K + 1
      W(1) = 1.0
      RETURN
      END
