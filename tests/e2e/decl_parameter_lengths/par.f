      PROGRAM PAR
      INTEGER M, IFMT
      CHARACTER*(*) CS
      EXTERNAL FX
      PARAMETER (N = 2**3, X = 2.0**0.5, K = M, CS = 'ABC', R = 1.5)
      PARAMETER (L = N + 1, NS = LEN(CS), QQ = FX)
      CHARACTER*(M) BAD
      CHARACTER*(N-8) NONE
      CHARACTER*(R) HALF
      CHARACTER*(N+1) GOOD
      REAL A(N, L:N+4), B(X)
      DATA (A(I,1), I = 1, M) / 3*0.0 /
      ASSIGN 100 TO IFMT
      READ (5, FMT=IFMT) Y
      READ (5, FMT=IFMT+1) Y
      READ (5, FMT=N) Y
  100 FORMAT (F5.1)
      END
