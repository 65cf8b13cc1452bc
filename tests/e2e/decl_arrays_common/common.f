      SUBROUTINE ARRAYS(D, N)
      DIMENSION A(10), B(2.5)
      REAL A(20)
      EXTERNAL F
      DIMENSION F(3)
      CHARACTER*(*) D, LOC
      COMMON /ONE/ X, Y, G(3) Z
      COMMON /TWO/ X, N, ARRAYS, D
      COMMON Q,
      COMMON /ONE/ W
      COMMON // R, /THREE/ S, /TWO/ T,
      INTEGER M
      COMMON /TWO/ V
      COMMON /TWO/ U, /FOUR/ LOC
      END
