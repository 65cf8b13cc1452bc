C     Two slips in the headers and ends of a smoothing library.
      SUBROUTNE SMOOTH(X, N)
      INTEGER N, I
      REAL X(N)
      DO 10 I = 2, N
         X(I) = 0.5 * (X(I) + X(I-1))
   10 CONTINUE
      END
C
      SUBROUTINE SHIFT(X, N, K)
      INTEGER N, K, I
      REAL X(N)
      DO 20 I = N, K + 1, -1
         X(I) = X(I-K)
   20 CONTINUE
      END SUBROUTINE
C
      SUBROUTINE CLEAR(X, N)
      INTEGER N
      REAL X(N)
      X(1) = 0.0
      END
