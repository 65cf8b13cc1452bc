C     Results built from operands that are still read while the result
C     is written: folded constants, lengths, bounds, substrings, calls.
      PROGRAM VALUES
      INTEGER N, M, I, J, K
      PARAMETER (N = 2*3+1, M = (N-1)/2)
      CHARACTER*(N+1) C
      CHARACTER*(*) D
      CHARACTER*4 E
      PARAMETER (D = 'ABCDEFG')
      REAL A(N*2), B(0:M, -1:N), X, Y, Z, F
      DOUBLE PRECISION P
      LOGICAL L
      F(X) = X*2.0 + Y
      Y = Z + 1.0
      R = I/J*X
      K = -I + J**2
      L = .NOT. (I .LT. J) .AND. L
      P = (X) + Y*P
      C(2:N) = D(1:M)
      E = C(:M)//C(N:)
      A(I+1) = F((X)) + B(M, N-1) + SQRT(ABS(X - Y))
      CALL SUB((Y), A(2), C(1:2), *10, K+1)
   10 CONTINUE
      END
      SUBROUTINE SUB(S, T, U, *, V)
      REAL S, T
      CHARACTER*(*) U
      INTEGER V
      S = T
      U = 'X'
      V = 1
      END
