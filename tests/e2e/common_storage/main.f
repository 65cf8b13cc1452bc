      PROGRAM MAIN
C     Blocks shared with SETUP and TRACK, compared storage unit by unit.
      INTEGER A(10)
      COMMON /IR/ A
      COMPLEX C
      COMMON /CX/ C
      REAL*8 X(5)
      COMMON /LEN/ X
      REAL W(10)
      COMMON /LENW/ W
      INTEGER I1, I2, I3, I4, I5
      COMMON /MANY/ I1, I2, I3, I4, I5
      CHARACTER*8 S
      COMMON /CH/ S
      INCLUDE 'grid.inc'
      COMPLEX Z
      COMMON /CD/ Z
      CALL SETUP
      CALL TRACK
      END
