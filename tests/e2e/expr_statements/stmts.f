C     The expression checks of statements.  One case a line.
      SUBROUTINE STMTS(A, B)
      INTEGER I, K
      REAL X, Y, A(10), B
      LOGICAL L
      CHARACTER*4 S
C     IF conditions.
      IF (I) THEN
      ELSE IF (X) THEN
      ELSE IF (L) THEN
      END IF
      IF (S) K = 1
      IF (L .AND. X .GT. Y) K = 2
      IF (L) 10, 20, 30
   11 IF (X) 10, 20, 30
   10 IF (I - 1) 20, 20, 30
C     DO index and bounds.
   20 DO 40 I = 1, 2.5
      DO 40 X = 1, 10
      DO 40 X = 1.0, 2.0, 0.5
      DO 40 I = 1, L
      DO 40 K = 1, 10, 2
   40 CONTINUE
C     Computed GO TO and RETURN need integers.
      GO TO (10, 20) X
      GO TO (10, 20), I + 1
C     Division by a variable, with the division switch.
   30 Y = A(1) / B
      Y = A(1) / 2
      Y = 1.0 / (B + 1.0)
C     Parentheses around a variable or array element.
      Y = (X)
      Y = (A(I)) + (X + 1.0)
C     Subscripts.
      Y = A(X)
      Y = A(I + 1)
      Y = A(2.0 * I)
C     Hollerith constants.
      K = 4HABCD
      RETURN X
      END
