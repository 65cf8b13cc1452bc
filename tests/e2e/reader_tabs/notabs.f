C	a tab in a comment is not read
      PROGRAM NOTABS
      X = 1.0                                                           	
      END
