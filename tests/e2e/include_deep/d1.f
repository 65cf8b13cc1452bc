      INTEGER I1
      INCLUDE 'd2.f'
