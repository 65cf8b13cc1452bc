      SUBROUTINE SETUP
      REAL B(10)
      COMMON /IR/ B
      REAL R1, R2
      COMMON /CX/ R1, R2
      REAL*8 Y(4)
      INTEGER*4 K
      COMMON /LEN/ Y, K
      REAL V(9)
      COMMON /LENW/ V
      REAL R1X, R2X, R3X, R4X, R5X
      COMMON /MANY/ R1X, R2X, R3X, R4X, R5X
      CHARACTER*4 T1, T2
      COMMON /CH/ T1, T2
      REAL GX, GY
      COMMON /GRID/ GX, GY
      RETURN
      END
