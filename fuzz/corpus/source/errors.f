      X = = 1
      Y = (1 +
      Z = .XYZ. 1
      W = 0H
     &CONTINUATION
      ABC = 1.E
      ~ ILLEGAL
      STRING = 'NOT CLOSED
      X = ((((((((((((((((((((A))))))))))))))))))))
      GO TO 10
      Y = 2
      END
      SUBROUTINE A
      SUBROUTINE B
      DIMENSION Q(2)
      X = 1
      DIMENSION R(3)
      END
