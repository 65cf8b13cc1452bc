      SUBROUTINE FIRST(A)
      B = A
      END
C the second unit has no END: its reports follow its last lines
      SUBROUTINE SECOND
      X = 1.0
      Y = 2.0
C a comment after the last statement
* and another
