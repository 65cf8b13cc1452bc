C     Statements whose reading hangs on text far to the right: each is
C     re-flowed so that a line break falls at every column in turn.
      PROGRAM FORMS
      COMPLEX Z, ZZ(2)
      DOUBLE PRECISION DP
      INTEGER I, J, K, DO10I, IF, READX, CALLX(3), GOTO, ASSIGN
      INTEGER DO20J, N(3)
      REAL X, Y, F, A(3), EE
      LOGICAL L
      CHARACTER*12 S, T
      PARAMETER (Z0 = 1.0E0)
      COMPLEX Z1, Z2
      PARAMETER (Z1 = (1.0, 2.0), Z2 = (-1.5E+1, +.25D0))
      DATA ZZ / (1.0, 2.0), (3.0, -4.0) /
      DATA S / 'IT''S 12 CH !' /, T / 4HAB!D /
      F(X) = X * 2.0 + 1.0
      DO 10 I = 1, 5
         A(1) = A(1) + F(REAL(I))
   10 CONTINUE
      DO10I = 1.5
      DO 20, J = 1, 3
         N(J) = J
   20 CONTINUE
      DO20J = 1
      DO 30 WHILE (I .LT. 10)
         I = I + 1
   30 CONTINUE
      DO WHILE (I .GT. 0)
         I = I - 1
      END DO
      DO I = 1, 2
         K = I
      END DO
      IF (I .EQ. 1) THEN
         IF = 2
      ELSE IF (I .EQ. 2) THEN
         IF = 3
      END IF
      IF (L) X = 1.0
      IF (I) 40, 40, 40
   40 READX = 2
      CALLX(1) = 3
      CALL SUB (X, Y, 'A STRING, WITH = AND (', 12HHOLLERITH ()  )
      READ (5, *) X, Y
      WRITE (6, 100) X, Y, 'TEXT ! NOT A COMMENT'
  100 FORMAT (1X, 2F10.3, 5HX = ), A)
      GOTO = 1
      GO TO 40
      ASSIGN 40 TO K
      ASSIGN = 2
      L = X .EQ. Y .OR. 1.EQ.2 .AND. .NOT. L
      EE = 1.E5 + 2.E+3 + 1.EQ.2
      X = 1.0 ! A COMMENT AT THE END
      Y = 2.0 ! ANOTHER ; WITH = AND ( IN IT
      STOP
      END
      SUBROUTINE SUB (P, Q, C, H)
      REAL P, Q
      CHARACTER*(*) C
      INTEGER H(3)
      P = Q
      RETURN
      END
