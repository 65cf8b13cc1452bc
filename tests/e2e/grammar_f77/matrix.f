C     Matrix utilities: Gaussian elimination with partial pivoting,
C     a character table of results, and the callers that use them.
      PROGRAM MATRIX
      INTEGER N, LDA, I, J, INFO, IPIV(4), NCALLS
      PARAMETER (N = 4, LDA = N)
      PARAMETER (TOL = 1.0E-5)
      DIMENSION A(LDA, N), B(N), SAVEA(LDA*N), FLAT(LDA*N)
      EQUIVALENCE (A, SAVEA, FLAT(1))
      CHARACTER*10 HEAD*5, LABEL, TAGS(N)*3, INITL*1, KIND*2
      EQUIVALENCE (LABEL(1:1), INITL), (TAGS(1)(2:3), KIND)
      CHARACTER*6, UNITS
      CHARACTER*(N+2) WIDE
      CHARACTER*12 STRIP
      LOGICAL SINGUL, SAME, DIFFER
      REAL DOSAGE, ENDVAL, DATUM, AA, BB, TOL, SCALE1
      REAL WEIGHT(2*N), WSIGN(2*N)
      INTEGER IFLAG, READY, CALLS
      EXTERNAL SOLVE, STRIP
      INTRINSIC ABS
      COMMON / / NCALLS
      COMMON /WORK/ WA(4), WB(4)
      SAVE
      DATA ((A(I, J), I = 1, N), J = 1, N) / 4.0, 3*1.0,
     &      1.0, 4.0, 2*1.0, 2*1.0, 4.0, 1.0, 3*1.0, 4.0 /
      DATA B / 1.0E0, 2.E0, .3E1, 4. /
      DATA HEAD, LABEL(1:3), TAGS / 'ROW  ', 'ABC', 'X1 ', 'X2 ',
     &      'X3 ', 'X4 ' /
      DATA UNITS /6HMETRES/ SCALE1 /TOL/
      DATA (WEIGHT(I), WSIGN(I), I = 1, 2*N - 1, 2) / 4*+1.0, 4*-1.0 /,
     &      (WEIGHT(I), I = 2, 2*N, 2) / N*0.5 /
      PYTH(AA, BB) = SQRT(AA**2 + BB**2)
C
      DOSAGE = 1.5E+00
      ENDVAL = -DOSAGE**2
      DATUM = 2.0**3**2 / 1.0E-2
      IFLAG = 0
      READY = 1
      CALLS = 3
      WIDE = 'ABCDEF'
      CALL FACTOR(A, LDA, N, IPIV, INFO, *90)
      SINGUL = INFO .NE. 0
      SAME = (ENDVAL .LT. DATUM) .EQV. (DOSAGE .GT. 0.0)
      DIFFER = SINGUL .NEQV. SAME .OR. .NOT. SAME .AND. IFLAG .EQ. 0
      IF (SINGUL) GO TO 90
      CALL SOLVE(A, LDA, N, IPIV, B)
      B(1) = B(1) * WEIGHT(1) * WSIGN(1)
      DO 20 I = N, 1, -1
         DO 20 J = 1, N
            IF (I .EQ. J) A(I, J) = ABS(A(I, J))
            IF (I .NE. J) CALL SCALE(A(I, J), PYTH(B(I), B(J)))
   20 CONTINUE
      DO 30 I = 1, N
         LABEL = HEAD // TAGS(I)
         IF (LABEL(6:6) .EQ. 'X') LABEL(6:) = STRIP(LABEL)(1:4)
         IF (I .EQ. 1) WRITE (*, 100) LABEL, B(I), UNITS
         IF (I .EQ. 2) PRINT 100, LABEL, B(I), UNITS
         IF (I .EQ. 3) READ (*, *, END=30) B(I)
         IF (I .EQ. 4) CALL REPORT
   30 CONTINUE
      CALL APPLY(SOLVE, A, LDA, N, IPIV, B)
      CALL REPORT()
      IF (FLAT(1) .GT. SCALE1) CALL RESET
      PRINT *, INITL, KIND
      IF (DIFFER) STOP
      IF (.NOT. DIFFER) PAUSE
      STOP 'MATRIX DONE'
   90 WRITE (*, '(A, I3)') ' SINGULAR AT', INFO
  100 FORMAT (1X, A10, F12.5, 1X, A6)
   99 END
C
C     LU factorisation; the alternate return is taken for a zero pivot.
      SUBROUTINE FACTOR(A, LDA, N, IPIV, INFO, *)
      INTEGER LDA, N, IPIV(N), INFO, I, J, K, KP
      REAL A(LDA, *), T, BIG
      INFO = 0
      DO 60 K = 1, N - 1
         KP = K
         BIG = ABS(A(K, K))
         DO 10 I = K + 1, N
            IF (ABS(A(I, K)) .LE. BIG) GO TO 10
            BIG = ABS(A(I, K))
            KP = I
   10    CONTINUE
         IPIV(K) = KP
         IF (BIG .EQ. 0.0) THEN
            INFO = K
            RETURN 1
         END IF
         IF (KP .EQ. K) GO TO 30
         DO 20 J = 1, N
            T = A(K, J)
            A(K, J) = A(KP, J)
            A(KP, J) = T
   20    CONTINUE
   30    DO 50 I = K + 1, N
            A(I, K) = A(I, K) / A(K, K)
            DO 40 J = K + 1, N
   40       A(I, J) = A(I, J) - A(I, K) * A(K, J)
   50    CONTINUE
   60 CONTINUE
      IPIV(N) = N
      END
C
C     Forward and back substitution.
      SUBROUTINE SOLVE(A, LDA, N, IPIV, B)
      INTEGER LDA, N, IPIV(N), I, J
      REAL A(LDA, N), B(N), T
      DO 10 I = 1, N
         T = B(IPIV(I))
         B(IPIV(I)) = B(I)
         B(I) = T
         DO 10 J = 1, I - 1
            B(I) = B(I) - A(I, J) * B(J)
   10 CONTINUE
      DO 30 I = N, 1, -1
         DO 20 J = I + 1, N
            B(I) = B(I) - A(I, J) * B(J)
   20    CONTINUE
         B(I) = B(I) / A(I, I)
   30 CONTINUE
      END
C
      SUBROUTINE APPLY(PROC, A, LDA, N, IPIV, B)
      EXTERNAL PROC
      INTEGER LDA, N, IPIV(N)
      REAL A(LDA, N), B(N)
      CALL PROC(A, LDA, N, IPIV, B)
      END
C
      SUBROUTINE SCALE(X, F)
      REAL X, F
      COMMON /WORK/ WA(4), WB(4)
      X = X * F + WA(1) - WB(1)
      END
C
      SUBROUTINE REPORT
      INTEGER NCALLS
      COMMON NCALLS
      NCALLS = NCALLS + 1
      RETURN
      ENTRY RESET
      NCALLS = 0
      END
C
      CHARACTER*12 FUNCTION STRIP(S)
      CHARACTER*(*) S
      INTEGER I, L
      L = LEN(S)
      DO 10 I = L, 1, -1
         IF (S(I:I) .NE. ' ') GO TO 20
   10 CONTINUE
      I = 1
   20 STRIP = S(1:I)
      END
