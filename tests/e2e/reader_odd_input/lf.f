      PROGRAM CRLF
      A = 1.0 ! inline
C     comment
     &  + 2.0
      B = 1.0                                                           2.0
      C = 1.0
      END
