      PROGRAM MAIN
      INTEGER N, IV(20)
      REAL X, V(20), W(4,5)
      DOUBLE PRECISION D
      CHARACTER*5 SHORT
      CHARACTER*10 LONG
      DATA V, IV, W /20*1.0, 20*1, 20*0.0/
      DATA SHORT, LONG /'ABCDE', 'ABCDEFGHIJ'/
      N = 1
      X = 2.0
      D = 1.0D0
      CALL COUNT2(N, X, 3)
      CALL TYPES(D, N, X, 1.0, 2, N)
      CALL CHARS(SHORT, LONG)
      CALL HOLL(8HABCDEFGH, 4HABCD)
      CALL SHAPES(V, IV(2), X, V, W)
      CALL USES(3, N + 1, X)
      INCLUDE 'calls.inc'
      END
