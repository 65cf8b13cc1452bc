      INTEGER I3
      INCLUDE 'd4.f'
