C     Common block layouts and equivalences that may not be portable.
      SUBROUTINE LAYOUT1
      CHARACTER*8 S
      REAL X
      INTEGER I
      DOUBLE PRECISION D, D2
      COMMON /MIXED1/ S, X
      COMMON /ALIGN1/ I, D
      COMMON /FINE1/ D2, R2
      REAL A, P, R
      DOUBLE PRECISION B
      INTEGER K, V
      REAL*4 Q
      COMPLEX Z
      EQUIVALENCE (A, B), (K, R), (P, Q), (U, V), (X2, Z)
      A = 1.0
      K = 2
      P = 3.0
      U = 4.0
      X2 = 5.0
      X = A + B + R + Q + U + V + X2 + REAL(Z)
      I = K
      S = 'ABC'
      D = P
      D2 = R2
      WRITE (*, *) X, I, S, D, D2
      END
