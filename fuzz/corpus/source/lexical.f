*FUZZ FPU
C     Constants of every kind, dotted operators, continuation lines.
      SUBROUTINE LEX(A, B, C)
      CHARACTER*20 S, T
      COMPLEX Z
      DOUBLE COMPLEX DZ
      LOGICAL L
      INTEGER K
      S = 'IT''S A STRING'
      T = "DOUBLE QUOTED\n"
      Z = (1.0, -2.5E-3)
      DZ = (1.0D0, 2.0D0)
      K = Z'1F' + O'17' + B'101' + '7F'X
      L = .T. .AND. .NOT. .F. .OR. A .EQ. B .NEQV. C .GE. 1.E5
      A = 1.D0 + .5 + 3HABC + 1 . 5 + 1.Q0
      B = A **
     &    2 + C
     1    // 'X'
      IF(A) 10, 20, 30
   10 GO TO (10, 20, 30), K
   20 ASSIGN 30 TO K
   30 GOTO K
      DO 40, K = 1, 10, 2
   40 CONTINUE
      DO WHILE (K .LT. 20)
         K = K + 1
      END DO
      DO10I=1.5
      REALX = 1
      PARAMETER X = 1.0
      END
