      INTEGER I2
      INCLUDE 'd3.f'
