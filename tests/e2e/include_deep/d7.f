      INTEGER I7
      INCLUDE 'd8.f'
