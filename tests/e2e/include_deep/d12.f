      INTEGER I12
      INCLUDE 'd13.f'
