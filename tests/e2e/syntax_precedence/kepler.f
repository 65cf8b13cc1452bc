C     Kepler's equation by Newton's method, written to show which
C     operator sequences are expressions and which are syntax errors.
      PROGRAM KEPLER
      REAL E, XM, X, DX, TOL, R
      LOGICAL NEAR, SLOW, BAD
      CHARACTER*4 TAG, HEAD, TAIL
      INTEGER ITER
      E = 0.3
      XM = 1.2
      X = XM
      TOL = 1.0E-6
      DO 10 ITER = 1, 20
         DX = (X - E*SIN(X) - XM) / (1.0 - E*COS(X))
         X = X - DX
C        A leading sign applies to the whole power, powers group from
C        the right, and a parenthesised sign may follow any operator.
         R = -DX**2
         R = E**X**0.5 - R
         R = -E**ITER**2 + X * (-DX) - (+TOL) / (-E)**2
C        Two relational expressions joined by a logical operator.
         NEAR = (ABS(DX) .LT. TOL) .EQV. (R .LT. TOL)
         SLOW = .NOT. NEAR .AND. ITER .GE. 9 .OR. NEAR .NEQV. R .GT. E
         IF (NEAR) GO TO 20
   10 CONTINUE
   20 HEAD = 'KEP'
      TAIL = 'LER'
      TAG = HEAD(1:1) // TAIL(2:) // 'X'
C     A second relational operator, a sign after an operator and a
C     doubled .NOT. are syntax errors.
      BAD = 0.0 .LT. E .LT. 1.0
      R = 2*-X
      R = X+-DX
      R = E**-ITER
      BAD = .NOT. .NOT. NEAR
      BAD = X .EQ. XM .NE. SLOW
      PRINT *, TAG, X, R, SLOW, BAD
      END
