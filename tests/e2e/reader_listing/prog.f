C     Every kind of line, listed as it is read
      PROGRAM LIST
* a star comment
c a lower-case comment
      X = 1.0 ! an inline comment

      Y = X +
     &    2.0
     0    Z = 3.0
   ! a comment after blanks
     &    + 4.0
D     PRINT *, X
      W = 5.0                                                           TEXT
      V = 6.0
      END
