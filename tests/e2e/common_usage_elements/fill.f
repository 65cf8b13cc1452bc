      SUBROUTINE FILL
      COMMON /READS/ A, B
      COMMON /SETS/ P, Q
      COMMON /PART/ U, V, W
      V = 3.0
      RETURN
      END
