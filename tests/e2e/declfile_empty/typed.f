C     Every name has its type: under undeclared-only nothing is written,
C     and the declaration file of an earlier run does not remain.
      SUBROUTINE TYPED(N, X)
      INTEGER N, I
      REAL X(N)
      DO 10 I = 1, N
         X(I) = 0.0
   10 CONTINUE
      END
