      INTEGER I4
      INCLUDE 'd5.f'
