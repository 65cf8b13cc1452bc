      PROGRAM OPTS
      CHARACTER*8 S
      INTEGER I
      REAL X
      S = "QUOTED"
      S = 'A\nB\t'
      S = ''
      I = Z'1F' + '17'O
      X = 0.1234567890
      X = 0.12345678
      S = 'A
     &
     &
     &
     &B'
      END
