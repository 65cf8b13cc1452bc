      PROGRAM MAIN
      REAL FB
      CALL SA(1)
      CALL SA(2.0)
      X = FB(1)
      CALL EXT1(1)
      CALL EXT1(1.0)
      END
      SUBROUTINE SC(N)
      INTEGER N
      EXTERNAL EXT2
      N = 1
      END
      SUBROUTINE SA(N)
      INTEGER N
      N = 2
      END
