      INTEGER I9
      INCLUDE 'd10.f'
