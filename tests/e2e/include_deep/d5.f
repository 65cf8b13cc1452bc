      INTEGER I5
      INCLUDE 'd6.f'
