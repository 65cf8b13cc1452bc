      INTEGER I10
      INCLUDE 'd11.f'
