C     Devices and pipes are no include files: each INCLUDE is reported as a
C     file that cannot be opened, and the unit goes on.
      PROGRAM DEVICES
      INCLUDE '/dev/zero'
      INCLUDE '/dev/null'
      INCLUDE 'pipe.inc'
      X = 1
      END
