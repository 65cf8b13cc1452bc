      SUBROUTINE ALPHA
      INTEGER M1, M2, M3, M4
      COMMON /THREE/ M1, M2, M3, M4
      REAL R1, R2, R3, R4, R5
      COMMON /FIVE/ R1, R2, R3, R4, R5
      REAL G(100), V(30), T
      INTEGER H
      COMMON /SHAPE/ G, V, T, H
      RETURN
      END
