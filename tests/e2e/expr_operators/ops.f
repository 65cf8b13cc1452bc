C     One case a line: the operator typing and its reports.
      SUBROUTINE OPS(W)
      INTEGER I, J, N
      REAL X, Y
      DOUBLE PRECISION D
      COMPLEX Z
      DOUBLE COMPLEX DZ
      LOGICAL L, M
      CHARACTER*200 A
      CHARACTER*100 B
      CHARACTER*400 AB
      CHARACTER*(*) W
      CHARACTER*10 S
      CHARACTER*1234567 HUGE
C     Mixed arithmetic: integer with real is real, no report.
      X = I + X
C     Double precision with complex: double complex, nonstandard.
      DZ = D + Z
      DZ = Z * D
C     Comparisons: logicals nonstandard, characters standard.
      L = L .EQ. M
      L = 'A' .LT. 'B'
      L = I .LT. 4HABCD
C     Logical operators on integers: integer, nonstandard.
      I = I .AND. J
      I = .NOT. J
C     Mismatches.
      X = X + L
      L = L .AND. X
      X = S // S
      L = .NOT. X
      X = -L
      L = S .LT. 1
C     Noncomputational operands: a subroutine name.
      CALL SUBR
      X = SUBR + 1.0
      X = -SUBR
C     Concatenation lengths and adjustable lengths.
      AB = A // B
      S = 'AB' // W
      L = 'AB' // W .EQ. S
      IF ('AB' // W .EQ. S) RETURN
      N = LEN('AB' // W)
C     Integer division and powers.
      X = I / J
      X = 2.0 ** (I / J)
      N = I ** (-2)
      N = I ** (I / J)
      X = (I / J) * X
      L = I / J .GT. X
C     How operands are named: adjustable, unknown and long lengths.
      X = W
      X = S(I:J)
      X = HUGE
      X = 'AB' // S
C     Promotion inside an expression.
      D = X * D
      DZ = X * DZ
      END
