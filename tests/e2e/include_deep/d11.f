      INTEGER I11
      INCLUDE 'd12.f'
