      INTEGER I6
      INCLUDE 'd7.f'
