      PROGRAM MAIN
      CHARACTER*5 S, T(2), U(8)
      INTEGER N, IV(3)
      REAL X
      S = 'A'
      T(1) = 'B'
      T(2) = 'C'
      N = 1
      IV(1) = 2
      CALL CHARS(S, T, U)
      CALL CHARS(T, U, S)
      CALL INTS(N, IV, IV(2))
      CALL INTS(IV, N, X)
      INCLUDE 'more.inc'
      END
