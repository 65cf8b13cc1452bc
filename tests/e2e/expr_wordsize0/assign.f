C     One case a line: the assignment rules.
      SUBROUTINE ASSIGN
      INTEGER I, N
      INTEGER*2 J2
      REAL X
      REAL*8 X8
      DOUBLE PRECISION D
      COMPLEX Z
      COMPLEX*16 Z16
      DOUBLE COMPLEX DZ
      LOGICAL L
      LOGICAL*1 L1
      CHARACTER*4 S4
      CHARACTER*8 S8
C     Mismatches and the nonstandard Hollerith.
      I = L
      L = 'T'
      S4 = 1
      N = 4HABCD
C     Demotion and promotion of default sizes.
      N = X
      X = D
      Z = D
      X = Z
      D = X
      DZ = X
      DZ = Z
      Z = X
      X = I
C     Explicit sizes.
      I = J2
      J2 = I
      J2 = 1
      X8 = X
      X = X8
      X8 = D
      D = X8
      Z16 = D
      Z = X8
      L1 = L
C     Character lengths.
      S4 = S8
      S8 = S4
      S4 = 'ABCDEF'
      S4 = S8(1:4)
C     Integer quotients made real.
      X = I / N
      D = I / N + 1
      N = I / N
C     Not assignable: a subroutine name.
      CALL SUBR
      SUBR = 1.0
      END
