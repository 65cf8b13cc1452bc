      INTEGER I17
      INCLUDE 'd18.f'
