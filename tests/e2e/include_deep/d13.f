      INTEGER I13
      INCLUDE 'd14.f'
