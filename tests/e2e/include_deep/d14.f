      INTEGER I14
      INCLUDE 'd15.f'
