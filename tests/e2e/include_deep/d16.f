      INTEGER I16
      INCLUDE 'd17.f'
