C     With no word size in force, mixed sizes in an equivalence are
C     reported without being asked for; mixed types still need their
C     warning.
      SUBROUTINE SIZES
      REAL A, P
      DOUBLE PRECISION B
      REAL*4 Q
      INTEGER K
      REAL R
      EQUIVALENCE (A, B), (P, Q), (K, R)
      A = 1.0
      P = 2.0
      K = 3
      WRITE (*, *) B, Q, R
      END
