      PROGRAM TABS
	X = 1.0
      END
