C     Function references: result types, argument checks, statement
C     functions.  One case a line.
      SUBROUTINE REFS
      INTEGER I, N
      REAL X
      REAL*8 R8
      DOUBLE PRECISION D
      COMPLEX Z
      COMPLEX*16 Z16
      LOGICAL L
      CHARACTER*8 C8
      CHARACTER W*4, V*2, C1
      F(W) = 1.0
      G(I) = 2.0
      H(I, X) = I * X
C     Generic results follow the argument.
      N = ABS(I)
      X = ABS(X)
      X = ABS(Z)
      X = ABS(Z16)
      X = REAL(I)
      D = REAL(D)
      C1 = CHAR(65)
      N = ABS(X)
C     Argument types.
      X = SQRT(I)
      X = SQRT(L)
      D = DSQRT(R8)
      D = DSQRT(X)
      X = MAX(I, X)
      X = MAX(I, 2, X)
      X = AMAX1(X, X, I)
      N = MAX(I, N)
      L = LGE(C8, 'AB')
C     Argument counts.
      X = SQRT(X, X)
      X = MAX(X)
      Z = CMPLX(X, X, X)
      N = LEN()
C     Statement functions.
      X = F(C8) + F(V)
      X = G(X)
      X = G(I) + H(I, X)
      X = H(I)
      X = H(X, I)
C     A function that is no intrinsic: its type is its name's.
      N = IFUN(X) + XFUN(X)
      END
