      PROGRAM MAIN
      INCLUDE 'defs.f'
      X = 1.0
      INCLUDE 'nothere.f'
      END
