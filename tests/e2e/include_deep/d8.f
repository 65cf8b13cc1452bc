      INTEGER I8
      INCLUDE 'd9.f'
