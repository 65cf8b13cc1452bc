      PROGRAM TRACE
      INTEGER I, K
      REAL X, DO10I
      DO 10 I = 1, 5
         DO 10 I = 1.5
   10 CONTINUE
      ASSIGN 20 TO K
      GO TO K
   20 X = 1.E5 + 2.5D0 * .5
      IF (X .EQ. 1.0 .AND. .NOT. .T.) X = 2
      CALL SUB(3HABC, 'IT''S', Z'1F', '17'O)
      END
