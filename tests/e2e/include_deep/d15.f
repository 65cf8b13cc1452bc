      INTEGER I15
      INCLUDE 'd16.f'
